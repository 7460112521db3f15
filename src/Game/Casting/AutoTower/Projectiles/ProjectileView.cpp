/*
 * Flies a pooled projectile and deals its damage. Setup comes first, then one flight: a chase by
 * FlyToTarget, which may go on in a straight line, or FlyToDirection alone. Whichever behaviour is
 * flying raises HitEvent, and OnContact answers by damaging the enemies around, noting whether
 * there were any and reporting the hit. When the last leg is over the view stops its particles
 * and, after a delay, goes back to its pool.
 */
#include "Game/Casting/AutoTower/Projectiles/ProjectileView.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Damage/DamageTypeConfig.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/HitsVFX.h"
#include "Game/Battlefield/GameUnits/EnemiesHelper.h"
#include "Game/Boot/Audio/AudioController.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/Projectiles/FlightHeight.h"
#include "Game/Casting/AutoTower/Projectiles/FlyToDirectionBehaviour.h"
#include "Game/Casting/AutoTower/Projectiles/FlyToTargetBehaviour.h"
#include "Game/Common/Helpers/CoroutineHelpers.h"

namespace casting {

ENGINE_REGISTER(ProjectileView)

void ProjectileView::WhenEnabled() {
    flyToTargetBehaviour->HitEvent.SubscribeWhileEnabled(this, &ProjectileView::OnContact);
    flyToDirectionBehaviour->HitEvent.SubscribeWhileEnabled(this, &ProjectileView::OnContact);
}

void ProjectileView::WhenSwitchedOff() {
    // A view switched off in mid-flight must not keep a behaviour moving it or taking contacts.
    flyToTargetBehaviour->Stop();
    flyToDirectionBehaviour->Stop();
}

void ProjectileView::Setup(std::shared_ptr<battlefield::IDamageProvider> damageProvider, float damage,
                           float damageRadius, float flySpeed, int penetrations) {
    _damageProvider = std::move(damageProvider);
    _damage = damage;
    _damageRadius = damageRadius;
    _flySpeed = flySpeed;
    _penetrations = penetrations;
    _isMissed = false;
}

engine::Routine ProjectileView::FlyToTarget(engine::Ref<ITarget> target, engine::Vec3 launchedFrom) {
    // Only one of the two behaviours may move the projectile at a time, so each kind of flight
    // first stops the other.
    flyToDirectionBehaviour->Stop();
    flyStartedEvent.Raise();
    // The chase stops at the damage radius from the target. Damage reaches further by the
    // capsule's radius: with 1 and 0.25 it stops at 1 and damages within 1.25.
    co_await flyToTargetBehaviour->StartFly(viewSettings, target, _flySpeed, _damageRadius);
    // The chase's own hit is not taken off `_penetrations`: with 2, a projectile can hit once in
    // the chase and twice more on the straight leg. With 0, one that missed flies on until its
    // first contact.
    if (_penetrations > 0 || _isMissed) {
        co_await ContinueFly(launchedFrom);
    } else {
        ReturnViewToPool();
    }
}

engine::Routine ProjectileView::ContinueFly(engine::Vec3 launchedFrom) {
    // Brought to flight height before the direction is taken, so that a `launchedFrom` at that
    // height gives a level course. From (0, 1, 0), a projectile at (3, 1.4, 4) moves to (3, 1, 4)
    // and heads along (0.6, 0, 0.8).
    const engine::Vec3 position = AtFlightHeight(GetTransform().Position());
    GetTransform().SetPosition(position);
    GetTransform().LookAlong(position - launchedFrom);
    // The start event was raised when the chase began, so this leg does not raise it again.
    co_await FlyToDirection(GetTransform().Forward(), _penetrations, false);
}

engine::Routine ProjectileView::FlyToDirection(engine::Vec3 direction, int penetrations,
                                               bool triggerStartEvent) {
    flyToTargetBehaviour->Stop();
    if (triggerStartEvent) {
        flyStartedEvent.Raise();
    }
    co_await flyToDirectionBehaviour->StartFly(viewSettings, direction, _flySpeed, penetrations);
    ReturnViewToPool();
}

battlefield::DamageType ProjectileView::GetDamageType() const {
    return battlefield::DamageTypeConfig::ProjectileHit(variant);
}

void ProjectileView::ReturnViewToPool() {
    // Both legs of a flight share one count, which therefore starts afresh only here.
    _hitsCount = 0;
    if (viewSettings.projectileParticlesStopOnEnd) {
        viewSettings.projectileParticlesStopOnEnd->FlyEndParticles();
    }
    // This wait is not awaited by the flight, so a cast ends with the flight and not with the
    // delay.
    common::CoroutineHelpers::StartCoroutineWaitForSeconds(*this, returnToPoolDelay,
                                                           [this] { ReturnToPool(); });
}

void ProjectileView::OnContact() {
    // The capsule radius is read from this behaviour for both kinds of flight.
    MakeDamage(flyToDirectionBehaviour->GetColliderRadius() + _damageRadius);
}

void ProjectileView::MakeDamage(float radius) {
    // Rounded once for both uses: 12.4 goes into the damage call and into the hit report as 12.
    const int damage = engine::RoundToInt(_damage);
    const engine::Vec3 center = GetTransform().Position();
    EnemyList enemies =
        battlefield::EnemiesHelper::DamageEnemies(*_damageProvider, center, radius, damage, GetDamageType());
    // FlyToTarget reads this after the chase. A contact that damages nobody gives no sound, effect
    // or event and does not raise the count.
    _isMissed = enemies.empty();
    if (_isMissed) {
        return;
    }
    ShowHit(center);
    FireHit({.Enemies = std::move(enemies),
             .HitPosition = GetTransform(),
             .Damage = static_cast<float>(damage),
             .DamageType = GetDamageType(),
             .SpellHitsCount = ++_hitsCount});
}

void ProjectileView::ShowHit(engine::Vec3 center) const {
    if (boot::AudioController::IsExist()) {
        boot::AudioController::Instance()->ProjectileAudioPlayer().Play(variant,
                                                                        boot::ProjectileAudioEvent::Hit);
    }
    if (const auto visual =
            boot::CoreGameContext::Instance()->EffectProvider()->CreateOrGet<battlefield::HitsVFX>(hitVfx)) {
        visual->PlayOnceAt(center);
    }
}

}  // namespace casting
