/*
 * Deals damage over time from a routine on the host component instead of the container's per-frame
 * call. Each unpaused frame adds to a buffer, from which whole points are dealt until the duration
 * runs out or the effect is ended.
 */
#include "Game/Battlefield/Effects/ContinuesDamageEffect.h"

#include <cmath>

#include "Engine/Core/Time.h"

namespace battlefield {

ContinuesDamageEffect::ContinuesDamageEffect(engine::Ref<engine::Component> host, float duration,
                                             float damagePerSecond, DamageType damageType,
                                             DeniedModules launchDeniedModules)
    : DamageEffect(damagePerSecond, damageType, std::move(launchDeniedModules)),
      _host(host),
      _duration(duration) {}

void ContinuesDamageEffect::ForceEnd() {
    MarkEnded();
    _damageRoutine.Stop();
}

void ContinuesDamageEffect::ActionBegin() {
    _damageRoutine = _host->Start(Drain());
}

engine::Routine ContinuesDamageEffect::Drain() {
    float elapsed = 0;
    float buffer = 0;  // goes negative by what rounding up has dealt in advance
    // A hit may end the effect from inside the loop, so the flag is tested again before more time
    // is counted.
    while (elapsed < _duration && !IsEnded()) {
        if (!_isPaused) {
            elapsed += engine::Time::Delta();
            buffer += engine::Time::Delta() * Damage();
            if (buffer >= MinDamageToApply) {
                // At 10 per second and frames of 0.125 s, the buffer reaches 1.25, deals 2 and
                // drops to -0.75; two frames later it is 1.75 and deals 2 again.
                const float damage = std::ceil(buffer);
                buffer -= damage;
                ApplyDamage(damage);
            }
        }
        co_await engine::NextFrame{};
    }
    MarkEnded();
}

}  // namespace battlefield
