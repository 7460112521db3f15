#pragma once

#include "Engine/Routines/Routine.h"
#include "Game/Battlefield/Effects/EnemyEffect.h"
#include "Game/Battlefield/GameUnits/Modifiers/Modificator.h"

namespace battlefield {

/// Holds an enemy still for a while; with `AffectAnimationSpeed` its figure freezes too.
class StunEnemyEffect final : public EnemyEffect {
public:
    StunEnemyEffect(float duration, ModificatorType modificatorType)
        : _duration(duration), _modificatorType(modificatorType) {}

    void ForceEnd() override;

private:
    void ActionBegin() override;
    engine::Routine Stun();
    void Release();

    float _duration;
    ModificatorType _modificatorType;
    engine::RoutineHandle _stunRoutine;
};

}  // namespace battlefield
