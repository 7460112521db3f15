#pragma once

namespace battlefield {

/// Sets the speed of game time, and notes each change in the debug log.
struct TimeScale {
    static constexpr float DefaultTimeScale = 1;
    static constexpr float StopTimeScale = 0;

    static void ApplyTimeScale(float timeScale);
    static void SetTimeScale(float timeScale);
    static void Pause();
    static void ResetToDefault();
};

}  // namespace battlefield
