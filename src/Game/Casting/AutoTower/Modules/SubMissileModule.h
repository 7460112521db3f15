#pragma once

#include "Game/Casting/AutoTower/Modules/SpellModule.h"
#include "Game/Casting/AutoTower/ProjectileVariant.h"

namespace battlefield {
class IDamageProvider;
}

namespace casting {

class ITargetProvider;
class ProjectileProvider;
class TowerView;

/// Launches small projectiles from the hit. Their own hits run no modules, and its inner modules never run.
class SubMissileModule final : public ModuleOf<SubMissileModuleData> {
public:
    SubMissileModule(ProjectileVariant projectileVariant, std::shared_ptr<ITargetProvider> targetProvider,
                     engine::Ref<ProjectileProvider> projectileProvider, SubMissileModuleData data);

    engine::Routine OnHit(HitInfo hitInfo) override;

private:
    void LaunchSalvo(engine::Vec3 from, float damage) const;
    /// Those that find no target fly as a star.
    void LaunchToTargets(engine::Vec3 from, float damage) const;
    void LaunchAsStar(int count, engine::Vec3 from, float damage) const;
    void Launch(engine::Vec3 from, engine::Quat heading, float damage) const;
    static engine::Ref<casting::TowerView> TowerView();

    ProjectileVariant _projectileVariant;
    std::shared_ptr<ITargetProvider> _targetProvider;
    engine::Ref<ProjectileProvider> _projectileProvider;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;
};

}  // namespace casting
