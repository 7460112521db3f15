/*
 * Applies the configured scale to game time and completes at once; Release sets the scale to 1,
 * whatever it was before.
 */
#include "Game/Tutorial/Scenario/Actions/TimeScaleAction.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"

namespace tutorial {

ENGINE_REGISTER(TimeScaleActionConfig)

void TimeScaleAction::Launch() {
    OnStart.Raise();
    engine::Time::SetScale(_config->timeScale);
    OnComplete.Raise();
}

void TimeScaleAction::Release() {
    engine::Time::SetScale(1);
}

}  // namespace tutorial
