/*
 * Works out a tower's numbers from its base values and the upgrade percents.
 */
#include "Game/Battlefield/MatchData/TowerUpgrades.h"

#include "Engine/Core/Math.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace battlefield {

using common::MathHelpers;

float TowerUpgrades::Cooldown(float cooldown) const {
    // At 25 percent, a cooldown of 10 becomes 8, not 7.5. More speed shortens it ever further but
    // never to zero.
    return cooldown / (1 + attackSpeedPercents / 100);
}

int TowerUpgrades::Damage(int damage) const {
    const auto value = static_cast<float>(damage);
    return engine::RoundToInt(value + MathHelpers::CalculatePercentsValue(value, damagePercents));
}

float TowerUpgrades::Range(float range) const {
    return range + MathHelpers::CalculatePercentsValue(range, radiusPercents);
}

}  // namespace battlefield
