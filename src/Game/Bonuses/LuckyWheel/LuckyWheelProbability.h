#pragma once

#include "Engine/Assets/Fields.h"

namespace bonuses {

/// The weights of a sector in the free spin and in the spin for an advertisement.
struct LuckyWheelProbability {
    static LuckyWheelProbability Default() { return {}; }

    int GetRollProbability(bool isAdRoll) const {
        return isAdRoll ? AdRollProbability : FirstRollProbability;
    }

    int FirstRollProbability = 1;
    int AdRollProbability = 1;

    ENGINE_FIELDS(LuckyWheelProbability, FirstRollProbability, AdRollProbability)
};

}  // namespace bonuses
