#pragma once

#include "Engine/Core/Enum.h"
#include "Game/Legacy/Tower/PropertyFactor.h"

namespace legacy {

enum class ProjectileVariantOld { Undefined = 0, MagicBoltBlue = 1, Fireball = 2, IceBolt = 3 };
ENGINE_ENUM(ProjectileVariantOld, Undefined, MagicBoltBlue, Fireball, IceBolt)

/// How a projectile's hit is shown.
enum class DamageViewEffect { Default = 0, Explosion = 1 };
ENGINE_ENUM(DamageViewEffect, Default, Explosion)

/// What the old tower shoots, and how much of it. Nothing here has bounds.
struct TowerWeapon {
    void AddProjectilesCount(int count) { ProjectilesCount += count; }
    void AddTargetsCount(int count) { TargetsCount += count; }
    void AddShootDelay(float count) { ShootDelay += count; }

    legacy::ProjectileProgression& GetOrCreateProgression(ProjectileVariantOld variant) {
        return ProjectileProgression[variant];
    }
    void AddProjectileFactor(ProjectileVariantOld variant, PropertyType type, float value) {
        GetOrCreateProgression(variant).IncreaseFactor(type, value);
    }
    void AddProjectileValue(ProjectileVariantOld variant, PropertyType type, float value) {
        GetOrCreateProgression(variant).IncreaseValue(type, value);
    }

    int ProjectilesCount = 1;
    int TargetsCount = 1;
    float ShootDelay = 0;  // seconds between the projectiles of one attack
    engine::OrderedMap<ProjectileVariantOld, legacy::ProjectileProgression> ProjectileProgression;
    ProjectileVariantOld ProjectileVariant = ProjectileVariantOld::MagicBoltBlue;
    legacy::DamageViewEffect DamageViewEffect = legacy::DamageViewEffect::Default;
};

}  // namespace legacy
