#pragma once

namespace battlefield {

/// Remembers the game speed that the player chose, so that a pause can end at that speed.
class TimeScaleStateHolder {
public:
    void Pause();
    void Resume();
    void SetTimeScale(float timeScale);
    void ResetToDefault();

private:
    float _currentTimeScale = 1;
};

}  // namespace battlefield
