#pragma once

#include "Engine/Core/Event.h"

namespace common {

/// A repeating timer on game time that its owner advances once a frame. It starts out stopped.
///
/// The tick comes in the frame after the delay has been gathered, and that frame's own time is not counted.
class Timer {
public:
    explicit Timer(float timeDelaySeconds) : _timeDelaySeconds(timeDelaySeconds) {}

    void Restart();
    void Stop() { _isStarted = false; }
    void Update();

    /// The sum of the times gathered for the ticks since the restart.
    float CurrentTime() const { return _currentTime; }
    void SetCurrentTime(float seconds) { _currentTime = seconds; }

    engine::Event<> OnTick;

private:
    float _timeDelaySeconds;
    float _elapsedTimeSeconds = 0;
    float _currentTime = 0;
    bool _isStarted = false;
};

}  // namespace common
