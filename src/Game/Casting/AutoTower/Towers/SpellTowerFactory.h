#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/MatchData/DeckSpell.h"

namespace casting {

class SpellBase;
class SpellCollectionConfig;
class SpellFactory;
class SpellTowerBase;
class TargetProviderFactory;
struct SpellTowerParams;

/// Builds the tower of a deck card, with its spell and its built-in modules. It needs the level view.
class SpellTowerFactory final : public engine::Component {
public:
    std::shared_ptr<SpellTowerBase> Create(const battlefield::DeckSpell& deckSpell) const;

private:
    std::shared_ptr<SpellTowerBase> CreateTowerForSpell(const std::shared_ptr<SpellBase>& spell,
                                                        const SpellTowerParams& params) const;

    engine::Ref<TargetProviderFactory> targetProviderFactory;
    engine::Ref<SpellCollectionConfig> spellCollection;
    engine::Ref<SpellFactory> spellFactory;

    ENGINE_FIELDS(SpellTowerFactory, targetProviderFactory, spellCollection, spellFactory)
};

}  // namespace casting
