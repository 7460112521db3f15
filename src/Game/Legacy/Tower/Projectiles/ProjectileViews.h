#pragma once

#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Legacy/Tower/TowerWeapon.h"

namespace engine {
class ParticleSystem;
}

namespace legacy {

/// A hit that plays by itself, apart from the projectile that caused it.
class HitVfx final : public engine::Component {
public:
    engine::Routine Play(float hitDuration, bool autoDestroy);

private:
    engine::Ref<engine::ParticleEmitter> hitVFX;

    ENGINE_FIELDS(HitVfx, hitVFX)
};

struct ParticlesStopOnHit {
    std::vector<engine::Ref<engine::ParticleEmitter>> StopEmitOnHit;
    engine::ParticleStop stopBehavior = engine::ParticleStop::StopEmitting;

    ENGINE_FIELDS(ParticlesStopOnHit, StopEmitOnHit, stopBehavior)
};

/// The look of an old projectile: particles that face along its flight and stop at its end, and a hit.
class ProjectileView : public engine::Component {
public:
    virtual engine::Routine Launch() { co_return; }
    virtual engine::Routine FlyStart();
    virtual engine::Routine FlyEnd();
    /// Lasts as long as the hit shows.
    virtual engine::Routine Damage(float radius, DamageViewEffect viewEffect) = 0;

protected:
    float hitDuration = 0.5f;  // seconds

private:
    engine::Routine RotateToFlyDirection();

    std::vector<ParticlesStopOnHit> stopEmitOnFly;
    bool rotateToFlyDirection = false;
    float rotateSpeed = 0;  // radians a second
    engine::RoutineHandle _rotateRoutine;

    ENGINE_FIELDS(ProjectileView, hitDuration, stopEmitOnFly, rotateToFlyDirection, rotateSpeed)
};

/// Leaves each hit behind as an object of its own, since the projectile flies on.
class BounceProjectileView final : public ProjectileView {
public:
    engine::Routine Damage(float radius, DamageViewEffect viewEffect) override;

private:
    engine::Template<HitVfx> hitVfxPrefab;
    engine::Template<HitVfx> explosionVfxPrefab;
    float explosionDuration = 3;  // seconds

    ENGINE_FIELDS(BounceProjectileView, hitVfxPrefab, explosionVfxPrefab, explosionDuration)
};

/// Carries its hit and its explosion with it.
class FireballProjectileView final : public ProjectileView {
public:
    engine::Routine Damage(float radius, DamageViewEffect viewEffect) override;

private:
    engine::Ref<engine::ParticleSystem> hit;
    engine::Ref<engine::ParticleSystem> explosion;

    ENGINE_FIELDS(FireballProjectileView, hit, explosion)
};

}  // namespace legacy
