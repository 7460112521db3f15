/*
 * Turns a distance into a percentage along a square-root curve, steep near 0 and flatter further
 * out, and changes the damage by it.
 */
#include "Game/Battlefield/Damage/DistanceDamageConfig.h"

#include <cmath>

#include "Engine/Assets/Register.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace battlefield {

ENGINE_REGISTER(DistanceDamageConfig)

float DistanceDamageCalculator::CalculateDamageFactor(float distanceX, float strengthA,
                                                      float verticalOffsetC) {
    // The absolute value keeps the root defined for negative distances.
    return std::sqrt(std::abs(distanceX)) * strengthA + verticalOffsetC;
}

float DistanceDamageCalculator::CalculateDamage(float distance, float damage,
                                                const DistanceDamageConfig& config) {
    // With the default settings, distance 100 gives 10 - 31 = -21 percent, so 100 damage becomes
    // 79.
    const float percents = CalculateDamageFactor(distance, config.strengthA, config.verticalOffsetC);
    return damage + common::MathHelpers::CalculatePercentsValue(damage, percents);
}

}  // namespace battlefield
