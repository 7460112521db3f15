/*
 * Declares a component without public calls: its first update starts Open, which does the rest
 * over time and calls AddHint for each entry of `hints`. The deck is the shared state that ties
 * the steps together.
 */
#pragma once

#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace bonuses {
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
}  // namespace legacy

namespace devtools {

/// Makes the prototype playable once its first hand is dealt: the other cards, the hints, and a match log.
class PrototypeScene final : public engine::Component {
private:
    void FirstUpdate() override { Start(Open()); }
    engine::Routine Open();
    // The spell's card must be in the deck before this is called.
    void AddHint(boot::SpellId spellId, engine::Ref<legacy::SpellUIView> hint);

    engine::Ref<legacy::PlayerDeck> playerDeck;
    engine::Ref<legacy::SpellsHolder> spellsHolder;
    engine::Ref<legacy::SpellsUIViewsContainer> spellsUIViewsContainer;
    engine::Ref<bonuses::ManaService> manaService;
    engine::Ref<common::MatchLogger> matchLogger;
    engine::Ref<casting::SpellCollectionConfig> spellCollection;
    // Dealt on top of the first hand, in this order.
    std::vector<boot::SpellId> addedSpells;
    // Each key needs a card, from the first hand or from `addedSpells`.
    engine::OrderedMap<boot::SpellId, engine::Ref<legacy::SpellUIView>> hints;

    ENGINE_FIELDS(PrototypeScene, playerDeck, spellsHolder, spellsUIViewsContainer, manaService, matchLogger,
                  spellCollection, addedSpells, hints)
};

}  // namespace devtools
