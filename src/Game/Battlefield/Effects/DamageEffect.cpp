/*
 * Ties effects to a unit's health and gives damage effects one shared way to hit. Setup finds the
 * health, each hit goes through `ApplyDamage`, and listeners then hear of it.
 */
#include "Game/Battlefield/Effects/DamageEffect.h"

#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/GameUnits/Health.h"

namespace battlefield {

bool HealthEffect::ActionTrySetUp(EffectsContainer& container) {
    // A cross-cast: a container without the health interface yields null, and the setup is
    // refused.
    const auto* unit = dynamic_cast<IHealthEffectContainer*>(&container);
    _health = unit ? unit->GetHealth() : nullptr;
    return static_cast<bool>(_health);
}

DamageEffect::DamageEffect(float damage, DamageType damageType, DeniedModules launchDeniedModules, Pace pace)
    : HealthEffect(pace),
      _damage(damage),
      _damageType(damageType),
      _launchDeniedModules(std::move(launchDeniedModules)) {}

void DamageEffect::ApplyDamage(float calculatedDamage) {
    if (!Health()->IsAlive()) {
        return;
    }
    // Rounds up, so 3.2 costs 4 points, and listeners get the same 4.
    const int damage = engine::CeilToInt(calculatedDamage);
    Health()->ApplyDamage(damage, _damageType);
    HitAction.Raise(this, damage, _damageType, _launchDeniedModules);
}

void InstantDamageEffect::ActionBegin() {
    ApplyDamage();
    // Ended before the container lists it; the container's next update drops it.
    MarkEnded();
}

}  // namespace battlefield
