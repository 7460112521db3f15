/*
 * Runs the old tower's attack loop and works out the numbers behind it. `FirstUpdate` starts
 * `SearchForNextTarget`, which repeats a pause and a call to `AttackClosest` while the tower
 * lives. That picks the targets and starts one `Attack` for each, which takes projectiles from the
 * provider, loads them with bonuses and launches them. Delay, range and damage all begin with a
 * ladder value at the player's level, multiply it by a configured number and then apply the
 * factors in the bonus data.
 */
#include "Game/Legacy/Tower/Tower.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Casting/Tower/LookAtTargetComponent.h"
#include "Game/Casting/Tower/TargetDetector.h"
#include "Game/Casting/Tower/TowerView.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionData.h"
#include "Game/Legacy/Tower/Projectiles/Projectile.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileProviderOld.h"

namespace legacy {

using Ladder = hero::TowerProgressionParameterType;

namespace {

float ValueAt(const hero::TowerProgressionDataHolder& holder, Ladder ladder, int level) {
    bool wasLevel = false;
    return holder.Data().GetFloatProgression(ladder, level, wasLevel).Value;
}

}  // namespace

ENGINE_REGISTER(TowerConfig)
ENGINE_REGISTER(Tower)

const boot::TowerMetaProgressModel& Tower::TowerMetaProgress() const {
    return boot::GameDataService::Instance().TowerMetaProgress();
}

void Tower::FirstUpdate() {
    legacy::TowerWeapon& weapon = TowerWeapon();
    // Done before the search starts, so that the first projectile is already of the configured
    // kind.
    if (towerConfig->projectileVariant != ProjectileVariantOld::Undefined) {
        weapon.ProjectileVariant = towerConfig->projectileVariant;
    }
    _searchRoutine = Start(SearchForNextTarget());
}

engine::Routine Tower::SearchForNextTarget() {
    co_await engine::Until([this] { return towerHealth->IsAlive(); });
    while (towerHealth->IsAlive()) {
        co_await engine::Seconds(towerConfig->searchEnemyDelay);
        co_await AttackClosest(TowerWeapon().TargetsCount);
        lookAtTargetComponent->StopLooking();
    }
}

engine::Routine Tower::AttackClosest(int targetsCount) {
    const casting::EnemyList targets =
        targetDetector->GetClosestEnemies(targetsCount, CalculateRange(), GetTransform().Position());
    if (targets.empty()) {
        // Gives up at least one frame when nobody is in range, so the search loop can't spin even
        // with a search delay of 0.
        co_await engine::NextFrame{};
        co_return;
    }
    lookAtTargetComponent->StartLookAtTarget(targets.front()->GetTransform());
    engine::RoutineHandle lastAttack;
    for (const engine::Ref<battlefield::Enemy>& target : targets) {
        // Started rather than awaited in turn, so the volleys at several targets overlap instead
        // of queueing.
        lastAttack = Start(Attack(target));
    }
    co_await lastAttack;
}

engine::Routine Tower::Attack(engine::Ref<battlefield::Enemy> enemy) {
    co_await towerView->Attack();
    // Fixed before the first shot, so an attack speed bonus gained during the volley counts from
    // the next one.
    const float attackDelay = CalculateAttackDelay();
    std::optional<int> damage;
    for (int shot = 0; shot < TowerWeapon().ProjectilesCount; ++shot) {
        if (const auto projectile = projectileProviderOld->CreateOrGet(TowerWeapon().ProjectileVariant)) {
            projectile->SetTowerBonus(TowerBonus());
            ApplyBonuses(*projectile);
            // The damage needs a projectile's config, so it waits for the first one obtained;
            // later shots of the volley reuse the number.
            if (!damage) {
                damage = engine::RoundToInt(CalculateDamage(*projectile));
            }
            // The flight runs on the projectile itself and isn't awaited, so the next shot doesn't
            // wait for this one to land.
            projectile->Start(projectile->Launch(spawnProjectilePoint, enemy, *damage,
                                                 Projectile::StopDistance, battlefield::DamageType::Default));
        }
        // Also waited after the last shot: 3 shots with a shoot delay of 0.1 and an attack delay
        // of 1 take 1.3 seconds.
        co_await engine::Seconds(TowerWeapon().ShootDelay);
    }
    co_await engine::Seconds(attackDelay);
}

float Tower::CalculateAttackDelay() const {
    const float rate = ValueAt(*holder, Ladder::AttackSpeed, TowerMetaProgress().TowerAttackSpeedLevel());
    // Turns attacks per second into seconds per attack: a rate of 2 with a single factor of 0.25
    // becomes 2.5, and so a delay of 0.4.
    return 1 / TowerBonus()->CalculateValue(PropertyType::AttackSpeed,
                                            rate * towerConfig->fireRatePerSecondMultiplier);
}

float Tower::CalculateRange() const {
    const float range = ValueAt(*holder, Ladder::Radius, TowerMetaProgress().TowerRadiusLevel());
    return TowerBonus()->CalculateValue(PropertyType::Range, range * towerConfig->rangeMultiplier);
}

float Tower::CalculateDamage(const Projectile& projectile) const {
    const float damage = ValueAt(*holder, Ladder::Damage, TowerMetaProgress().TowerDamageLevel());
    return TowerBonus()->CalculateValue(PropertyType::Damage,
                                        damage * static_cast<float>(projectile.Config().damageMultiplier));
}

void Tower::ApplyBonuses(Projectile& projectile) const {
    for (const auto& [name, effect] : TowerBonus()->ActiveProjectileEffects) {
        projectile.AddEffect(effect);
    }
}

}  // namespace legacy
