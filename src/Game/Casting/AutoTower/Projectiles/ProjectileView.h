/*
 * Joins two ways of flying into one pooled projectile, with a damage provider that it shares with
 * whoever launched it. The linked parts and look come from its data, while Setup supplies the
 * figures for each use.
 */
#pragma once

#include "Game/Casting/AutoTower/Projectiles/ProjectileViewSettings.h"
#include "Game/Casting/AutoTower/Projectiles/SpellProjectileView.h"

namespace battlefield {
enum class VfxEffectVariant;
}

namespace casting {

class FlyToDirectionBehaviour;
class FlyToTargetBehaviour;
enum class ProjectileVariant;

/// The bolt of a projectile spell or a sub-missile. It damages what is round it at each contact.
class ProjectileView final : public SpellProjectileView {
public:
    void Setup(std::shared_ptr<battlefield::IDamageProvider> damageProvider, float damage, float damageRadius,
               float flySpeed, int penetrations) override;
    engine::Routine FlyToTarget(engine::Ref<ITarget> target, engine::Vec3 launchedFrom) override;
    // Takes its own number of penetrations; the one given to Setup serves only the leg that
    // follows a chase.
    engine::Routine FlyToDirection(engine::Vec3 direction, int penetrations, bool triggerStartEvent) override;

    battlefield::DamageType GetDamageType() const;

private:
    void WhenEnabled() override;
    void WhenSwitchedOff() override;

    engine::Routine ContinueFly(engine::Vec3 launchedFrom);
    void ReturnViewToPool();
    void OnContact();
    void MakeDamage(float radius);
    void ShowHit(engine::Vec3 center) const;

    engine::Ref<FlyToTargetBehaviour> flyToTargetBehaviour;
    engine::Ref<FlyToDirectionBehaviour> flyToDirectionBehaviour;
    ProjectileViewSettings viewSettings;
    float returnToPoolDelay = 1;  // seconds for the trail to fade
    battlefield::VfxEffectVariant hitVfx{};
    ProjectileVariant variant{};  // decides the damage type and the hit sound
    // Shared, so the provider outlives its spell if need be while the projectile still flies.
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;
    float _damage = 0;
    // Used both as the distance at which a chase stops and, added to the capsule's radius, as the
    // reach of the damage.
    float _damageRadius = 0;
    float _flySpeed = 0;
    int _penetrations = 0;
    // Contacts of the present flight that damaged somebody; the first is reported as 1.
    int _hitsCount = 0;
    // Whether the latest contact damaged nobody.
    bool _isMissed = false;

    ENGINE_FIELDS(ProjectileView, flyToTargetBehaviour, flyToDirectionBehaviour, viewSettings,
                  returnToPoolDelay, hitVfx, variant)
};

}  // namespace casting
