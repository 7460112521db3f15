#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"
#include "Game/Legacy/Tower/TowerBonusData.h"

namespace battlefield {
class Enemy;
class Health;
}  // namespace battlefield

namespace boot {
class TowerMetaProgressModel;
}

namespace casting {
class LookAtTargetComponent;
class TargetDetector;
class TowerView;
}  // namespace casting

namespace hero {
class TowerProgressionDataHolder;
}

namespace legacy {

class Projectile;
class ProjectileProviderOld;

class TowerConfig final : public engine::Asset {
public:
    float fireRatePerSecondMultiplier = 1;
    float rangeMultiplier = 1;
    float searchEnemyDelay = 0;  // seconds
    ProjectileVariantOld projectileVariant =
        ProjectileVariantOld::Undefined;  // `Undefined` keeps the weapon's

    ENGINE_FIELDS(TowerConfig, fireRatePerSecondMultiplier, rangeMultiplier, searchEnemyDelay,
                  projectileVariant)
};

/// The shooting tower of an earlier design. Its levels are the player's tower levels, read on its own ladders
/// in `holder`; its bonus data are its own, and empty until a bonus fills them. Each projectile it launches
/// is handed the same bonus data.
class Tower : public engine::Component {
public:
    /// Attacks the closest enemies, over and over, for as long as the tower stands.
    engine::Routine SearchForNextTarget();
    /// One volley, and the rest after it.
    engine::Routine Attack(engine::Ref<battlefield::Enemy> enemy);

    float CalculateAttackDelay() const;
    float CalculateRange() const;
    float CalculateDamage(const Projectile& projectile) const;
    void ApplyBonuses(Projectile& projectile) const;

protected:
    /// Shared with the projectiles it launches, which may fly on after the tower is gone.
    virtual std::shared_ptr<TowerBonusData> TowerBonus() const { return _towerBonus; }
    /// The player's, in `GameDataService`; without the player data it throws.
    virtual const boot::TowerMetaProgressModel& TowerMetaProgress() const;

private:
    void FirstUpdate() override;
    void WhenDestroyed() override { _searchRoutine.Stop(); }

    legacy::TowerWeapon& TowerWeapon() const { return TowerBonus()->TowerWeapon; }
    engine::Routine AttackClosest(int targetsCount);

    engine::Ref<TowerConfig> towerConfig;
    engine::Ref<casting::TargetDetector> targetDetector;
    engine::Ref<ProjectileProviderOld> projectileProviderOld;
    engine::Ref<engine::Transform> spawnProjectilePoint;
    engine::Ref<casting::LookAtTargetComponent> lookAtTargetComponent;
    engine::Ref<casting::TowerView> towerView;
    engine::Ref<battlefield::Health> towerHealth;
    engine::Ref<hero::TowerProgressionDataHolder> holder;
    std::shared_ptr<TowerBonusData> _towerBonus = std::make_shared<TowerBonusData>();
    engine::RoutineHandle _searchRoutine;

    ENGINE_FIELDS(Tower, towerConfig, targetDetector, projectileProviderOld, spawnProjectilePoint,
                  lookAtTargetComponent, towerView, towerHealth, holder)
};

}  // namespace legacy
