#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace casting {

/// How one spell weighs its possible targets. The weight of an enemy at a depth `d` from the caster starts as
/// distanceInfluenceFactor x (yOffset + curveBase ^ (xOffset - d)).
struct SmartTargetProviderConstants {
    boot::SpellId spellId{};
    int getClosestEnemiesPercent = 0;  // the share of the candidates, heaviest first, that enter the draw
    float curveBase = 0;
    float xOffset = 0;
    float yOffset = 0;
    float distanceInfluenceFactor = 0;
    float healthInfluenceFactor = 0;       // divided by the share of its health that a hurt enemy has left
    float attackStateInfluenceFactor = 0;  // the product of these two is added for one that attacks
    float attackStateFactor = 0;
    float bossInfluenceFactor = 0;  // and of these for a boss
    float bossFactor = 0;
    bool addMaxWeightToHandTarget = false;  // the tapped enemy comes first, even when it is doomed

    ENGINE_FIELDS(SmartTargetProviderConstants, spellId, getClosestEnemiesPercent, curveBase, xOffset,
                  yOffset, distanceInfluenceFactor, healthInfluenceFactor, attackStateInfluenceFactor,
                  attackStateFactor, bossInfluenceFactor, bossFactor, addMaxWeightToHandTarget)
};

/// The targeting constants of all spells.
class TargetProviderConstantsConfig final : public engine::Asset {
public:
    /// All zero for a spell that has no entry.
    SmartTargetProviderConstants GetConstants(boot::SpellId spellId) const;

private:
    std::vector<SmartTargetProviderConstants> configs;

    ENGINE_FIELDS(TargetProviderConstantsConfig, configs)
};

}  // namespace casting
