/*
 * Declares a component with no public methods of its own: the first update starts the Open
 * routine, which does its work from the references and lists held here.
 */
#pragma once

#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace bonuses {
// The classes declared here and below appear only inside engine::Ref, so the header needs no
// definitions. Code that uses their members must include their headers.
class ManaService;
}

namespace casting {
class SpellCollectionConfig;
}

namespace common {
class MatchLogger;
}

namespace legacy {

class PlayerDeck;
class SpellUIView;
class SpellsHolder;
class SpellsUIViewsContainer;

/// Makes the prototype playable once its first hand is dealt: the other cards, the hints, and a match log.
class PrototypeScene final : public engine::Component {
private:
    void FirstUpdate() override { Start(Open()); }
    engine::Routine Open();
    void AddHint(boot::SpellId spellId, engine::Ref<SpellUIView> hint);

    engine::Ref<PlayerDeck> playerDeck;
    engine::Ref<SpellsHolder> spellsHolder;
    engine::Ref<SpellsUIViewsContainer> spellsUIViewsContainer;
    engine::Ref<bonuses::ManaService> manaService;
    engine::Ref<common::MatchLogger> matchLogger;
    engine::Ref<casting::SpellCollectionConfig> spellCollection;
    std::vector<boot::SpellId> addedSpells;
    // The spell is the key, so each spell has at most one hint here.
    engine::OrderedMap<boot::SpellId, engine::Ref<SpellUIView>> hints;

    ENGINE_FIELDS(PrototypeScene, playerDeck, spellsHolder, spellsUIViewsContainer, manaService, matchLogger,
                  spellCollection, addedSpells, hints)
};

}  // namespace legacy
