#pragma once

#include <memory>
#include <vector>

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/Template.h"

namespace battlefield {
class Effect;
class EffectVFXViewInstance;
}  // namespace battlefield

namespace engine {
class Collider;
}

namespace legacy {

/// What an old projectile does to the enemies it has damaged. Times are seconds of game time. A chance is in
/// percent, and passes on a roll of 0 to 99 that does not exceed it: even 0 passes once in a hundred.
class ProjectileEffect : public engine::Object {
public:
    using Targets = std::vector<engine::Ref<engine::Collider>>;
    using ViewTemplate = engine::Template<battlefield::EffectVFXViewInstance>;

    /// Rolls for each target by itself.
    virtual engine::Routine ApplyTo(Targets targets, float projectileDamage);

protected:
    explicit ProjectileEffect(ViewTemplate effectVFXViewPrefab)
        : _effectVFXViewPrefab(std::move(effectVFXViewPrefab)) {}

    /// The status effect for one target; null spares it.
    virtual std::shared_ptr<battlefield::Effect> RollEffect(float projectileDamage) const = 0;

private:
    ViewTemplate _effectVFXViewPrefab;
};

/// Burns for a share of the projectile's damage each period, and by chance for longer.
class BurnEffect final : public ProjectileEffect {
public:
    BurnEffect(ViewTemplate effectVFXViewPrefab, float burningDuration, float burningCooldown,
               float damageFactor, int longBurnChance, float longBurnDuration)
        : ProjectileEffect(std::move(effectVFXViewPrefab)),
          _burningDuration(burningDuration),
          _burningCooldown(burningCooldown),
          _damageFactor(damageFactor),
          _longBurnChance(longBurnChance),
          _longBurnDuration(longBurnDuration) {}

private:
    std::shared_ptr<battlefield::Effect> RollEffect(float projectileDamage) const override;

    float _burningDuration;
    float _burningCooldown;
    float _damageFactor;
    int _longBurnChance;
    float _longBurnDuration;
};

/// Slows, or by chance freezes solid.
class FreezeEffect final : public ProjectileEffect {
public:
    FreezeEffect(ViewTemplate effectVFXViewPrefab, float slowPercent01, float duration, float stunChance,
                 float stunDuration)
        : ProjectileEffect(std::move(effectVFXViewPrefab)),
          _slowPercent01(slowPercent01),
          _duration(duration),
          _stunChance(stunChance),
          _stunDuration(stunDuration) {}

private:
    std::shared_ptr<battlefield::Effect> RollEffect(float projectileDamage) const override;

    float _slowPercent01;
    float _duration;
    float _stunChance;
    float _stunDuration;
};

/// Stuns by chance; the figure keeps moving on the spot.
class StunEffect final : public ProjectileEffect {
public:
    StunEffect(ViewTemplate effectVFXViewPrefab, float stunChance, float duration)
        : ProjectileEffect(std::move(effectVFXViewPrefab)), _stunChance(stunChance), _duration(duration) {}

private:
    std::shared_ptr<battlefield::Effect> RollEffect(float projectileDamage) const override;

    float _stunChance;
    float _duration;
};

}  // namespace legacy
