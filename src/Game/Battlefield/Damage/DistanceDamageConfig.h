#pragma once

#include "Engine/Assets/Asset.h"

namespace battlefield {

/// How damage changes with distance: by `sqrt(distance) * strengthA + verticalOffsetC` percent.
class DistanceDamageConfig final : public engine::Asset {
public:
    float strengthA = -3.1f;
    float verticalOffsetC = 10;

    ENGINE_FIELDS(DistanceDamageConfig, strengthA, verticalOffsetC)
};

/// Applies a `DistanceDamageConfig`.
class DistanceDamageCalculator {
public:
    /// In percent.
    static float CalculateDamageFactor(float distanceX, float strengthA, float verticalOffsetC);
    static float CalculateDamage(float distance, float damage, const DistanceDamageConfig& config);
};

}  // namespace battlefield
