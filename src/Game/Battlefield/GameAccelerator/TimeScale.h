#pragma once

namespace battlefield {

/// Sets how fast game time runs. A match goes through its `TimeScaleStateHolder`, which remembers the speed.
class TimeScale {
public:
    static constexpr float DefaultTimeScale = 1;
    static constexpr float StopTimeScale = 0;

    static void ApplyTimeScale(float timeScale);
    static void SetTimeScale(float timeScale);
    static void Pause();
    static void ResetToDefault();
};

}  // namespace battlefield
