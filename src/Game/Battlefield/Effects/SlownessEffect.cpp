/*
 * Finds the unit's speed controller at set-up, adds a modifier to it, and takes that modifier off
 * when the time is up or the effect is forced to end.
 */
#include "Game/Battlefield/Effects/SlownessEffect.h"

#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/GameUnits/Modifiers/FloatParameterController.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

bool MovableEffect::ActionTrySetUp(EffectsContainer& container) {
    const auto* unit = dynamic_cast<IMovableEffectContainer*>(&container);
    // A container that is not movable leaves this null, and the set-up then reports false.
    _targetSpeedController = unit ? unit->GetMovableSpeedController() : nullptr;
    return static_cast<bool>(_targetSpeedController);
}

void SlownessEffect::ForceEnd() {
    if (!GetContainer()) {
        common::Logger::LogDebug(this, "ForceEnd Movable is null");
    } else if (!IsEnded()) {
        // Stopped first, so that the timer cannot call `End` a second time.
        _slownessEndRoutine.Stop();
        End();
    }
}

void SlownessEffect::ActionBegin() {
    TargetSpeedController().AddModificator(_slowPercent01, _modificatorType);
    _slownessEndRoutine = GetContainer()->Start(EndInTime());
}

engine::Routine SlownessEffect::EndInTime() {
    co_await engine::Seconds(_duration);
    End();
}

void SlownessEffect::End() {
    MarkEnded();
    // Must pass the same value and type as `ActionBegin` did.
    TargetSpeedController().RemoveModificator(_slowPercent01, _modificatorType);
}

}  // namespace battlefield
