#pragma once

#include "Engine/Routines/Routine.h"
#include "Game/Battlefield/Effects/Effect.h"
#include "Game/Battlefield/GameUnits/Modifiers/Modificator.h"

namespace battlefield {

class FloatParameterController;

/// The base of the effects that act on a unit's speed.
class MovableEffect : public Effect {
protected:
    bool ActionTrySetUp(EffectsContainer& container) override;
    FloatParameterController& TargetSpeedController() const { return *_targetSpeedController; }

private:
    engine::Ref<FloatParameterController> _targetSpeedController;
};

/// Multiplies a unit's speed for a while: below 1 it slows, above 1 it hastens.
class SlownessEffect final : public MovableEffect {
public:
    SlownessEffect(float slowPercent01, float duration, ModificatorType modificatorType)
        : _slowPercent01(slowPercent01), _duration(duration), _modificatorType(modificatorType) {}

    void ForceEnd() override;

private:
    void ActionBegin() override;
    engine::Routine EndInTime();
    void End();

    float _slowPercent01;
    float _duration;
    ModificatorType _modificatorType;
    engine::RoutineHandle _slownessEndRoutine;
};

}  // namespace battlefield
