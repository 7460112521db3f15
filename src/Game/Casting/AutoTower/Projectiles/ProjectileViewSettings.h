#pragma once

#include <vector>

#include "Game/Casting/AutoTower/Projectiles/ProjectileParticlesStopOnEnd.h"
#include "Game/Casting/AutoTower/Projectiles/ProjectileRotateToFlyDirection.h"

namespace casting {

/// The parts of a projectile's look that its flights switch.
struct ProjectileViewSettings {
    engine::OptionalRef<ProjectileParticlesStopOnEnd> projectileParticlesStopOnEnd;
    std::vector<engine::Ref<engine::SceneObject>> autoShowHide;  // shown only during a flight
    bool needRotateToFlyDirection = true;
    engine::OptionalRef<ProjectileRotateToFlyDirection> rotateToFlyDirection;

    ENGINE_FIELDS(ProjectileViewSettings, projectileParticlesStopOnEnd, autoShowHide,
                  needRotateToFlyDirection, rotateToFlyDirection)
};

}  // namespace casting
