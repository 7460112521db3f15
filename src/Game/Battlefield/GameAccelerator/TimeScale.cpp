/*
 * Passes the wanted speed to the engine's clock and logs it. It keeps no memory of the speed
 * before, so whoever pauses must know what to return to.
 */
#include "Game/Battlefield/GameAccelerator/TimeScale.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {
namespace {

void Note(std::string_view pattern, float timeScale) {
    common::Logger::LogDebug("TimeScale", engine::Format(pattern, timeScale));
}

}  // namespace

void TimeScale::ApplyTimeScale(float timeScale) {
    Note("ApplyTimeScale: {0}", timeScale);
    engine::Time::SetScale(timeScale);
}

void TimeScale::SetTimeScale(float timeScale) {
    Note("SetTimeScale: {0}", timeScale);
    // The shared last step logs as well, so one call leaves two notes.
    ApplyTimeScale(timeScale);
}

void TimeScale::Pause() {
    Note("Pause: {0}", StopTimeScale);
    ApplyTimeScale(StopTimeScale);
}

void TimeScale::ResetToDefault() {
    Note("ResetToDefault: {0}", DefaultTimeScale);
    ApplyTimeScale(DefaultTimeScale);
}

}  // namespace battlefield
