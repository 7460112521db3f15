#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Casting/AutoTower/EnemyList.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileEffects.h"
#include "Game/Legacy/Tower/TowerWeapon.h"

namespace battlefield {
class LevelViewLinks;
class LevelViewLinksProvider;
}  // namespace battlefield

namespace legacy {
class Projectile;
class ProjectileProviderOld;
}  // namespace legacy

namespace devtools {

/// Stands targets before the old tower and, since that never fires, works its projectiles and effects by
/// hand.
class OldTowerRange final : public engine::Component {
public:
    /// Shoots at the next target. The launch logs its error on arrival, and the hit is then only shown.
    void Fire(legacy::ProjectileVariantOld variant);
    void SetExplodes(bool explodes) { _explodes = explodes; }

    /// These reach all targets.
    void Burn();
    void Freeze();
    void Stun();

private:
    void FirstUpdate() override;
    engine::Routine Shoot(engine::Ref<legacy::Projectile> projectile, engine::Ref<battlefield::Enemy> target);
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
    int _shots = 0;
    bool _explodes = false;

    ENGINE_FIELDS(OldTowerRange, levelViewLinksProvider, level, projectileProvider, muzzle, targetPositions,
                  burnView, freezeView, stunView)
};

}  // namespace devtools
