#pragma once

#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Battlefield/Damage/DamageType.h"
#include "Game/Battlefield/Effects/Effect.h"

namespace casting {
enum class ModuleType;
}

namespace battlefield {

class Health;

/// The kinds of on-hit module that a hit must not set off.
using DeniedModules = std::vector<casting::ModuleType>;

/// The base of the effects that act on a unit's health.
class HealthEffect : public Effect {
public:
    engine::Ref<battlefield::Health> Health() const { return _health; }

protected:
    using Effect::Effect;

    bool ActionTrySetUp(EffectsContainer& container) override;

private:
    engine::Ref<battlefield::Health> _health;
};

/// The base of the effects that deal damage.
class DamageEffect : public HealthEffect {
public:
    float Damage() const { return _damage; }

    /// Raised after each hit on a living unit, with the damage dealt.
    engine::Event<engine::Ref<DamageEffect>, int, DamageType, const DeniedModules&> HitAction;

protected:
    DamageEffect(float damage, DamageType damageType, DeniedModules launchDeniedModules,
                 Pace pace = Pace::OnItsOwn);

    /// Hits the unit, if it is alive, for the damage rounded up.
    void ApplyDamage(float calculatedDamage);
    void ApplyDamage() { ApplyDamage(_damage); }

private:
    float _damage;
    DamageType _damageType;
    DeniedModules _launchDeniedModules;
};

/// One hit, as it begins.
class InstantDamageEffect final : public DamageEffect {
public:
    InstantDamageEffect(float damage, DamageType damageType, DeniedModules launchDeniedModules = {})
        : DamageEffect(damage, damageType, std::move(launchDeniedModules)) {}

    void ForceEnd() override { MarkEnded(); }

private:
    void ActionBegin() override;
};

}  // namespace battlefield
