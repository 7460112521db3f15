#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Casting/AutoTower/EnemyList.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileEffects.h"
#include "Game/Legacy/Tower/TowerBonusData.h"

namespace battlefield {
class LevelViewLinks;
class LevelViewLinksProvider;
}  // namespace battlefield

namespace legacy {
class Projectile;
class ProjectileProviderOld;
}  // namespace legacy

namespace devtools {

/// Stands targets before the old tower, which shoots at them by itself, and works its projectiles and effects
/// by hand as well.
class OldTowerRange final : public engine::Component {
public:
    /// Shoots at the next target, with bonus data of the range's own.
    void Fire(legacy::ProjectileVariantOld variant);
    /// Whether the range's shots show their hits as explosions.
    void SetExplodes(bool explodes);

    /// These reach all targets.
    void Burn();
    void Freeze();
    void Stun();

private:
    void FirstUpdate() override;
    void Apply(const std::shared_ptr<legacy::ProjectileEffect>& effect);

    engine::Ref<battlefield::LevelViewLinksProvider> levelViewLinksProvider;
    engine::Ref<battlefield::LevelViewLinks> level;
    engine::Ref<legacy::ProjectileProviderOld> projectileProvider;
    engine::Ref<engine::Transform> muzzle;
    std::vector<engine::Vec3> targetPositions;
    legacy::ProjectileEffect::ViewTemplate burnView;
    legacy::ProjectileEffect::ViewTemplate freezeView;
    legacy::ProjectileEffect::ViewTemplate stunView;
    casting::EnemyList _targets;
    std::shared_ptr<legacy::TowerBonusData> _bonus = std::make_shared<legacy::TowerBonusData>();
    int _shots = 0;

    ENGINE_FIELDS(OldTowerRange, levelViewLinksProvider, level, projectileProvider, muzzle, targetPositions,
                  burnView, freezeView, stunView)
};

}  // namespace devtools
