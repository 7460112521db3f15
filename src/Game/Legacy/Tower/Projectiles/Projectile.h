#pragma once

#include <functional>

#include "Game/Battlefield/Damage/DamageProvider.h"
#include "Game/Common/Pools/PoolObject.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileConfig.h"
#include "Game/Legacy/Tower/TowerBonusData.h"

namespace battlefield {
class Enemy;
}

namespace casting {
class FlyToTargetComponent;
class TargetDetector;
}  // namespace casting

namespace legacy {

class ProjectileEffect;
class ProjectileView;

/// A pooled shot of the old tower. It reads its numbers from the bonus data of the tower that launched it,
/// and from an empty record of its own when nothing has handed it one since it left its pool.
class Projectile : public common::PoolObject {
public:
    /// How near to an enemy a shot has to come.
    static constexpr float StopDistance = 0.3f;

    virtual engine::Routine Launch(engine::Ref<engine::Transform> from,
                                   engine::Ref<battlefield::Enemy> target, int damage, float stopDistance,
                                   battlefield::DamageType damageType) = 0;
    /// For whatever this launch damages, after the effects added before it.
    void AddEffect(std::shared_ptr<ProjectileEffect> effect) { _effects.push_back(std::move(effect)); }
    /// Drops the effects and the bonus data, and returns to the pool.
    void Clear();
    /// What this launch reads of its tower's gains: the weapon's progression and its view of a hit.
    void SetTowerBonus(std::shared_ptr<const TowerBonusData> towerBonus);

    const ProjectileConfig& Config() const { return *config; }
    ProjectileView& View() const { return *view; }
    casting::FlyToTargetComponent& FlyComponent() const { return *flyComponent; }

protected:
    virtual const TowerBonusData& TowerBonus() const { return *_towerBonus; }

    /// A property of this kind of projectile, with what the tower's weapon adds to it.
    float Upgraded(PropertyType type, float baseValue) const;
    engine::Routine Leave(engine::Ref<engine::Transform> from, int damage);
    engine::Routine FlyTo(engine::Ref<battlefield::Enemy> target, float stopDistance);
    /// Hurts the enemies around it, and applies its effects to them.
    engine::Routine DamageArea(battlefield::DamageType damageType);
    engine::Routine ShowDamage();

    engine::Ref<ProjectileConfig> config;

private:
    static constexpr int MaxDetectedTargets = 10;

    void WillDisable() override { Clear(); }

    engine::Ref<ProjectileView> view;
    engine::Ref<casting::FlyToTargetComponent> flyComponent;
    battlefield::RangeDamageProvider _damageProvider{MaxDetectedTargets};
    std::vector<std::shared_ptr<ProjectileEffect>> _effects;
    std::shared_ptr<const TowerBonusData> _towerBonus = std::make_shared<const TowerBonusData>();
    int _damage = 0;

    ENGINE_FIELDS(Projectile, config, view, flyComponent)
};

/// Chases one enemy and bursts there.
class FollowTargetProjectile : public Projectile {
public:
    engine::Routine Launch(engine::Ref<engine::Transform> from, engine::Ref<battlefield::Enemy> target,
                           int damage, float stopDistance, battlefield::DamageType damageType) override;

private:
    engine::Routine StartFly(engine::Ref<battlefield::Enemy> target, float stopDistance);
    engine::Routine MakeDamageAndReturnToPool();

    battlefield::DamageType _damageType{};
};

/// Hops from enemy to enemy, until it has hit as many as the weapon's `Count` for its kind.
class BounceTargetProjectile : public Projectile {
public:
    /// Its damage has no element, whatever `damageType` says.
    engine::Routine Launch(engine::Ref<engine::Transform> from, engine::Ref<battlefield::Enemy> target,
                           int damage, float stopDistance, battlefield::DamageType damageType) override;

private:
    using Report = std::function<void(engine::Ref<battlefield::Enemy>)>;

    static constexpr int EnemiesPoolSize = 10;

    /// Empty when its config is of the plain kind, which is a mistake.
    engine::Ref<BounceProjectileConfig> BounceConfig() const { return config.As<BounceProjectileConfig>(); }
    engine::Routine StartFly(engine::Ref<battlefield::Enemy> target, float stopDistance);
    /// Reports the enemy that it has hit, or none when there was no other in range.
    engine::Routine LaunchToNextTarget(engine::Ref<battlefield::Enemy> previousTarget, Report report);
    engine::Routine MakeDamage();

    engine::Ref<casting::TargetDetector> targetDetector;

    ENGINE_FIELDS(BounceTargetProjectile, targetDetector)
};

}  // namespace legacy
