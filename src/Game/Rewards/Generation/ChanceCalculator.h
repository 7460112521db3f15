#pragma once

#include <cmath>

#include "Engine/Core/Random.h"

namespace rewards {

/// Turns a chance in percent into a number of drops.
class ChanceCalculator {
public:
    /// Each full hundred is certain and the rest is rolled: 550 gives 5, or half of the time 6.
    int RollDropCount(float chance) const {
        const bool isOneMore = engine::GameRandom().Value() * 100 < std::fmod(chance, 100.f);
        return static_cast<int>(chance / 100) + (isOneMore ? 1 : 0);
    }
};

}  // namespace rewards
