/*
 * Gathers frame time up to the delay, then ticks on the next update.
 */
#include "Game/Common/Tools/Timer.h"

#include "Engine/Core/Time.h"

namespace common {

void Timer::Restart() {
    _elapsedTimeSeconds = 0;
    _currentTime = 0;
    _isStarted = true;
}

void Timer::Update() {
    if (!_isStarted) {
        return;
    }
    if (_elapsedTimeSeconds >= _timeDelaySeconds) {
        // With a delay of 1 and frames of 0.4, the fourth update adds 1.2 and ticks.
        _currentTime += std::exchange(_elapsedTimeSeconds, 0);
        OnTick.Raise();
    } else {
        _elapsedTimeSeconds += engine::Time::Delta();
    }
}

}  // namespace common
