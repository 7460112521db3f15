#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"
#include "Game/Legacy/Tower/TowerWeapon.h"

namespace legacy {

class Projectile;

/// One kind of the old tower's projectiles.
class ProjectileConfig : public engine::Asset {
public:
    int damageMultiplier = 1;
    float speed = 0;   // units a second
    float radius = 0;  // of the damage
    ProjectileVariantOld variant = ProjectileVariantOld::Undefined;
    engine::OptionalTemplate<Projectile> prefab;

    ENGINE_FIELDS(ProjectileConfig, damageMultiplier, speed, radius, variant, prefab)
};

class BounceProjectileConfig final : public ProjectileConfig {
public:
    float range = 0;  // of the search for the next enemy

    ENGINE_FIELDS(BounceProjectileConfig, range)
};

class ProjectilesCollectionConfig final : public engine::Asset {
public:
    std::vector<engine::Ref<ProjectileConfig>> projectiles;

    ENGINE_FIELDS(ProjectilesCollectionConfig, projectiles)
};

}  // namespace legacy
