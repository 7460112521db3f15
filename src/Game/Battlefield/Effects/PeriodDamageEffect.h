#pragma once

#include "Engine/Routines/Routine.h"
#include "Game/Battlefield/Effects/DamageEffect.h"

namespace battlefield {

/// Hits at once, and again at every multiple of the period below the duration.
class PeriodDamageEffect final : public DamageEffect {
public:
    PeriodDamageEffect(float duration, float damage, float periodSecond, DamageType damageType,
                       DeniedModules launchDeniedModules = {});

    void ForceEnd() override;

private:
    void ActionBegin() override;
    engine::Routine HitEveryPeriod();

    float _periodSecond;
    float _duration;
    engine::RoutineHandle _damageRoutine;
};

}  // namespace battlefield
