/*
 * Deals damage in a routine that runs on the target's `Health`, until the duration is used up or
 * the effect is ended from outside.
 */
#include "Game/Battlefield/Effects/PeriodDamageEffect.h"

#include "Game/Battlefield/GameUnits/Health.h"

namespace battlefield {

PeriodDamageEffect::PeriodDamageEffect(float duration, float damage, float periodSecond,
                                       DamageType damageType, DeniedModules launchDeniedModules)
    : DamageEffect(damage, damageType, std::move(launchDeniedModules)),
      _periodSecond(periodSecond),
      _duration(duration) {}

void PeriodDamageEffect::ForceEnd() {
    // A stopped routine never reaches its own `MarkEnded`, so the next line does it.
    _damageRoutine.Stop();
    MarkEnded();
}

void PeriodDamageEffect::ActionBegin() {
    _damageRoutine = Health()->Start(HitEveryPeriod());
}

engine::Routine PeriodDamageEffect::HitEveryPeriod() {
    // With duration 2.5 and period 1 it hits at 0, 1 and 2, and ends at 3. The period must be
    // above 0, or `elapsed` never grows.
    for (float elapsed = 0; elapsed < _duration && !IsEnded(); elapsed += _periodSecond) {
        ApplyDamage();
        co_await engine::Seconds(_periodSecond);
    }
    MarkEnded();
}

}  // namespace battlefield
