/*
 * Turns each frame's real duration into steps of game time and real time. The setters only store
 * values, which the next `BeginFrame` applies.
 */
#include "Engine/Core/Time.h"

#include <cmath>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Registry.h"

namespace engine {

void Time::SetScale(float scale) {
    // NaN is not less than 0, so it needs the finite check.
    if (!std::isfinite(scale) || scale < 0) {
        throw ArgumentOutOfRangeError("scale", "The time scale must be 0 or more.");
    }
    Current().scale = scale;
}

void Time::SetSuspended(bool suspended) {
    Current().isSuspended = suspended;
}

int64_t Time::UtcNowMs() {
    return Service<IClock>().UtcNowMs();
}

void Time::BeginFrame(float realSeconds) {
    FrameTime& time = Current();
    // A frame of 0.5 s counts as 0.1 s, or 0.2 s of game time at scale 2.
    time.unscaledDelta = Clamp(realSeconds, 0.f, MaxDelta);
    time.delta = time.isSuspended ? 0 : time.unscaledDelta * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
    ++time.frame;
    // The clock service gets the duration unclamped.
    Service<IClock>().FramePassed(realSeconds);
}

}  // namespace engine
