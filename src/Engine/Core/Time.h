#pragma once

#include <cstdint>

#include "Engine/Core/Registry.h"

namespace engine {

/// The time of the current frame, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    /// The game time of one physics step.
    static constexpr float FixedDelta = 0.02f;
    /// A longer frame counts as this much real time.
    static constexpr float MaxDelta = 0.1f;

    // Inline, as many components read the frame's time each frame.
    static float Delta() { return Current().delta; }
    static float UnscaledDelta() { return Current().unscaledDelta; }
    static double Now() { return Current().now; }
    static double UnscaledNow() { return Current().unscaledNow; }
    static int64_t Frame() { return Current().frame; }

    static float Scale() { return Current().scale; }
    /// 0 pauses game time. Takes effect with the next frame; a negative scale is an error.
    static void SetScale(float scale);

    /// Holds game time still, whatever the scale, while something covers the whole game.
    static void SetSuspended(bool suspended);

    /// Milliseconds since 1970, UTC.
    static int64_t UtcNowMs();

private:
    friend class FrameLoop;

    /// The game's clock, a single of its registry.
    struct FrameTime {
        float delta = 0;
        float unscaledDelta = 0;
        double now = 0;
        double unscaledNow = 0;
        int64_t frame = 0;
        float scale = 1;
        bool isSuspended = false;
    };

    static FrameTime& Current() { return Single<FrameTime>(); }
    static void BeginFrame(float realSeconds);
};

}  // namespace engine
