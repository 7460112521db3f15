#pragma once

#include <vector>

#include "Game/Casting/AutoTower/Configs/SpellConfig.h"

namespace casting {

/// The catalogue of all spells.
class SpellCollectionConfig final : public engine::Asset {
public:
    /// An empty link for a spell that is not listed.
    engine::Ref<SpellConfig> GetSpell(boot::SpellId spellId) const;
    std::vector<engine::Ref<SpellConfig>> GetSpellsByRarity(boot::RareType rareType) const;

    std::vector<engine::Ref<SpellConfig>> spells;

    ENGINE_FIELDS(SpellCollectionConfig, spells)
};

}  // namespace casting
