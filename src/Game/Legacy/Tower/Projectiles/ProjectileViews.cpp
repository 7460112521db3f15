/*
 * Plays what a projectile shows in flight and on impact, as routines that the caller awaits.
 * `FlyStart` launches a background routine that turns the object along its path, and `FlyEnd`
 * halts it together with the listed particles; the two share `_rotateRoutine`. `Damage` differs by
 * view: one spawns a separate `HitVfx` that destroys itself, the other plays particle systems it
 * already holds.
 */
#include "Game/Legacy/Tower/Projectiles/ProjectileViews.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace legacy {

ENGINE_REGISTER(HitVfx)
ENGINE_REGISTER(BounceProjectileView)
ENGINE_REGISTER(FireballProjectileView)

engine::Routine HitVfx::Play(float hitDuration, bool autoDestroy) {
    hitVFX->Play();
    co_await engine::Seconds(hitDuration);
    if (autoDestroy) {
        Owner().Destroy();
    }
}

engine::Routine ProjectileView::FlyStart() {
    if (rotateToFlyDirection) {
        _rotateRoutine.Stop();  // every hop is a new start
        _rotateRoutine = Start(RotateToFlyDirection());
    }
    co_return;
}

engine::Routine ProjectileView::FlyEnd() {
    for (const ParticlesStopOnHit& entry : stopEmitOnFly) {
        for (const engine::Ref<engine::ParticleEmitter>& particles : entry.StopEmitOnHit) {
            particles->StopWith(entry.stopBehavior, true);
        }
    }
    _rotateRoutine.Stop();
    co_return;
}

engine::Routine ProjectileView::RotateToFlyDirection() {
    engine::Vec3 lastPosition = GetTransform().Position();
    while (true) {
        engine::Transform& transform = GetTransform();
        // The direction is the movement since the last pass. On the first pass that is zero, as
        // the position was read just before, so the current rotation is handed over as well.
        const engine::Quat wanted =
            engine::LookRotation(transform.Position() - lastPosition, transform.Rotation());
        // Scaled by the frame time so that the turn rate doesn't depend on the frame rate: 2
        // radians a second over a 0.02 second frame allows about 2.3 degrees.
        const float maxDegrees = rotateSpeed * engine::RadiansToDegrees * engine::Time::Delta();
        transform.SetRotation(engine::RotateTowards(transform.Rotation(), wanted, maxDegrees));
        lastPosition = transform.Position();
        co_await engine::NextFrame{};
    }
}

engine::Routine BounceProjectileView::Damage(float radius, DamageViewEffect viewEffect) {
    const bool explodes = viewEffect == DamageViewEffect::Explosion;
    const engine::Ref<HitVfx> vfx =
        (explodes ? explosionVfxPrefab : hitVfxPrefab)
            .InstantiateWith({.parent = Owner().Parent(), .position = GetTransform().Position()});
    if (explodes) {
        // Only an explosion is sized by the radius; an ordinary hit keeps the scale of its
        // template.
        vfx->GetTransform().SetLocalScale(radius);
    }
    // The match hosts it, as this view may be back in its pool before the hit is over.
    co_await boot::CoreGameContext::Instance()->Start(
        vfx->Play(explodes ? explosionDuration : hitDuration, true));
}

engine::Routine FireballProjectileView::Damage(float radius, DamageViewEffect viewEffect) {
    switch (viewEffect) {
        case DamageViewEffect::Default:
            hit->Play();
            break;
        case DamageViewEffect::Explosion:
            explosion->GetTransform().SetLocalScale(radius);
            explosion->Play();
            break;
        default:
            throw engine::ArgumentOutOfRangeError("viewEffect");
    }
    // Both kinds of hit last `hitDuration` here, as this view has no separate time for explosions.
    co_await engine::Seconds(hitDuration);
}

}  // namespace legacy
