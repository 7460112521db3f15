#pragma once

#include "Engine/Core/Random.h"

namespace common {

/// The small sums that the rules of a match share.
class MathHelpers {
public:
    /// Strictly nearer than `range`.
    static bool InRange(engine::Vec3 from, engine::Vec3 to, float range) {
        return glm::dot(to - from, to - from) < range * range;
    }

    static float GetRandomFloat(engine::Random& random, float min, float max) {
        return random.Range(min, max);
    }

    /// Damage and rewards depend on this exact order of float operations.
    static float CalculatePercentsValue(float value, float percents) {
        return value == 0 ? 0 : value / 100 * percents;
    }

    static float GetRandomPositiveOrNegative(float value) {
        return value * static_cast<float>(engine::GameRandom().Range(0, 2) * 2 - 1);
    }
};

}  // namespace common
