/*
 * Stores the chosen speed before passing it on to `TimeScale`.
 */
#include "Game/Battlefield/GameAccelerator/TimeScaleStateHolder.h"

#include "Engine/Core/Format.h"
#include "Game/Battlefield/GameAccelerator/TimeScale.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

void TimeScaleStateHolder::Pause() {
    // Does not touch `_currentTimeScale`: after a speed of 2 and a pause, `Resume` sets 2 again.
    TimeScale::Pause();
}

void TimeScaleStateHolder::Resume() {
    common::Logger::LogDebug(this, engine::Format("Resume: {0}", _currentTimeScale));
    TimeScale::SetTimeScale(_currentTimeScale);
}

void TimeScaleStateHolder::SetTimeScale(float timeScale) {
    _currentTimeScale = timeScale;
    // Takes effect at once, so calling it during a pause ends the pause.
    TimeScale::SetTimeScale(timeScale);
}

void TimeScaleStateHolder::ResetToDefault() {
    _currentTimeScale = TimeScale::DefaultTimeScale;
    TimeScale::ResetToDefault();
}

}  // namespace battlefield
