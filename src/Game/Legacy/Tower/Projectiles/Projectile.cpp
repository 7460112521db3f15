/*
 * Runs a pooled shot from its launch to its return. Both kinds leave the muzzle, fly to an enemy
 * and damage the area around themselves, then call Clear. The following kind does this once, while
 * the bouncing kind repeats flight and damage for each hop. Damage, radius and hop count pass
 * through Upgraded, so the tower's bonus data and the effects have to be set before Launch and
 * stay until Clear.
 */
#include "Game/Legacy/Tower/Projectiles/Projectile.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Battlefield/Damage/TargetTagConstants.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Casting/Tower/FlyComponents.h"
#include "Game/Casting/Tower/TargetDetector.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileEffects.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileViews.h"
#include "Game/Legacy/Tower/TowerBonusData.h"

namespace legacy {

using battlefield::DamageType;
using battlefield::Enemy;

ENGINE_REGISTER(FollowTargetProjectile)
ENGINE_REGISTER(BounceTargetProjectile)

void Projectile::Clear() {
    // WillDisable comes here too, so a shot that is switched off in flight also drops what its
    // tower gave it.
    _effects.clear();
    SetTowerBonus(nullptr);
    ReturnToPool();
}

void Projectile::SetTowerBonus(std::shared_ptr<const TowerBonusData> towerBonus) {
    // Null becomes an empty record, so TowerBonus can always dereference the pointer.
    _towerBonus = towerBonus ? std::move(towerBonus) : std::make_shared<const TowerBonusData>();
}

float Projectile::Upgraded(PropertyType type, float baseValue) const {
    const ProjectileProgression* progression =
        TowerBonus().TowerWeapon.ProjectileProgression.Find(config->variant);
    // Without a progression for this variant the base value stands.
    return progression ? progression->CalculateValue(type, baseValue) : baseValue;
}

engine::Routine Projectile::Leave(engine::Ref<engine::Transform> from, int damage) {
    GetTransform().SetPosition(from->Position());
    GetTransform().SetRotation(from->Rotation());
    _damage = damage;
    co_await view->Launch();
}

engine::Routine Projectile::FlyTo(engine::Ref<Enemy> target, float stopDistance) {
    co_await view->FlyStart();
    co_await flyComponent->Fly(target, config->speed, stopDistance);
}

engine::Routine Projectile::DamageArea(DamageType damageType) {
    const int damage = engine::RoundToInt(Upgraded(PropertyType::Damage, static_cast<float>(_damage)));
    const ProjectileEffect::Targets damaged = _damageProvider.MakeDamage(
        GetTransform().Position(), Upgraded(PropertyType::Radius, config->radius), damage, damageType,
        battlefield::TargetTagConstants::Enemy, battlefield::TargetTagConstants::EnemyLayerMask());
    // The loop runs over a copy, because an effect may suspend it and Clear or AddEffect may
    // change `_effects` meanwhile. The effects receive the upgraded damage, not the launch's.
    for (const std::shared_ptr<ProjectileEffect>& effect : std::vector(_effects)) {
        co_await effect->ApplyTo(damaged, static_cast<float>(damage));
    }
}

engine::Routine Projectile::ShowDamage() {
    // Takes the same upgraded radius as DamageArea, so that the view matches the area that was
    // hurt.
    co_await view->Damage(Upgraded(PropertyType::Radius, config->radius),
                          TowerBonus().TowerWeapon.DamageViewEffect);
}

engine::Routine FollowTargetProjectile::Launch(engine::Ref<engine::Transform> from, engine::Ref<Enemy> target,
                                               int damage, float stopDistance, DamageType damageType) {
    // Kept in a field because the damage is dealt only after the flight, by a method that takes no
    // arguments.
    _damageType = damageType;
    co_await Leave(from, damage);
    co_await StartFly(target, stopDistance);
}

engine::Routine FollowTargetProjectile::StartFly(engine::Ref<Enemy> target, float stopDistance) {
    co_await FlyTo(target, stopDistance);
    co_await View().FlyEnd();
    co_await MakeDamageAndReturnToPool();
}

engine::Routine FollowTargetProjectile::MakeDamageAndReturnToPool() {
    co_await DamageArea(_damageType);
    co_await ShowDamage();
    Clear();
}

engine::Routine BounceTargetProjectile::Launch(engine::Ref<engine::Transform> from, engine::Ref<Enemy> target,
                                               int damage, float stopDistance, DamageType /*damageType*/) {
    co_await Leave(from, damage);
    co_await StartFly(target, stopDistance);
    // The base is 0, so without a progression the shot still makes its first hit but no hops.
    const int bounceCount = engine::RoundToInt(Upgraded(PropertyType::Count, 0));
    // The first hit is already counted: with a `Count` of 3 the loop runs for 1 and 2, which makes
    // three hits in all.
    for (int hits = 1; target && hits < bounceCount; ++hits) {
        // The report arrives before the await ends, so the loop's condition already sees the new
        // target, or none.
        co_await LaunchToNextTarget(target, [&target](engine::Ref<Enemy> next) { target = next; });
    }
    co_await View().FlyEnd();
    Clear();
}

engine::Routine BounceTargetProjectile::StartFly(engine::Ref<Enemy> target, float stopDistance) {
    co_await FlyTo(target, stopDistance);
    co_await MakeDamage();
}

engine::Routine BounceTargetProjectile::LaunchToNextTarget(engine::Ref<Enemy> previousTarget, Report report) {
    const casting::EnemyList nearby = targetDetector->GetClosestEnemies(
        EnemiesPoolSize, BounceConfig()->range, targetDetector->GetTransform().Position());
    for (const engine::Ref<Enemy>& enemy : nearby) {
        // Only the enemy just hit is left out, so a shot may go from one enemy to a second and
        // back again.
        if (enemy != previousTarget && enemy->IsAlive()) {
            // Hops use the fixed distance, whatever `stopDistance` the launch was given.
            co_await StartFly(enemy, StopDistance);
            report(enemy);
            co_return;
        }
    }
    report({});
}

engine::Routine BounceTargetProjectile::MakeDamage() {
    co_await DamageArea(DamageType::Default);
    // Started without waiting, so that the next hop is not held up by the view of this hit.
    Start(ShowDamage());
}

}  // namespace legacy
