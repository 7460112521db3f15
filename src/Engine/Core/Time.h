#pragma once

#include <cstdint>

namespace engine {

/// The time of the current frame, in seconds. Game time follows the time scale; real time does not.
class Time {
public:
    /// The game time of one physics step.
    static constexpr float FixedDelta = 0.02f;
    /// A longer frame counts as this much real time.
    static constexpr float MaxDelta = 0.1f;

    static float Delta();
    static float UnscaledDelta();
    static double Now();
    static double UnscaledNow();
    static int64_t Frame();

    static float Scale();
    /// 0 pauses game time. Takes effect with the next frame; a negative scale is an error.
    static void SetScale(float scale);

    /// Holds game time still, whatever the scale, while something covers the whole game.
    static void SetSuspended(bool suspended);

    /// Milliseconds since 1970, UTC.
    static int64_t UtcNowMs();

private:
    friend class FrameLoop;

    static void BeginFrame(float realSeconds);
};

}  // namespace engine
