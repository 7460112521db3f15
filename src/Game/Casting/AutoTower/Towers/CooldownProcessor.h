#pragma once

#include "Engine/Core/Time.h"

namespace casting {

/// Counts down the game time until a tower may cast.
struct CooldownProcessor {
    void Reset(float cooldown) { SecondsLeft = cooldown; }
    void Process() { SecondsLeft = SecondsLeft > 0 ? SecondsLeft - engine::Time::Delta() : 0; }

    float SecondsLeft = 0;  // may be below 0 for a frame
};

}  // namespace casting
