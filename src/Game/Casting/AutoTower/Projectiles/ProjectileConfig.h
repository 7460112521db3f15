#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"
#include "Game/Casting/AutoTower/ProjectileVariant.h"

namespace casting {

class SpellProjectileView;

/// The view of one kind of projectile.
class ProjectileConfig : public engine::Asset {
public:
    ProjectileVariant variant{};
    engine::Template<SpellProjectileView> viewTemplate;

    ENGINE_FIELDS(ProjectileConfig, variant, viewTemplate)
};

/// A projectile that jumps on to an enemy within `range`.
class BounceProjectileConfig final : public ProjectileConfig {
public:
    float range = 0;

    ENGINE_FIELDS(BounceProjectileConfig, range)
};

/// The projectiles that the provider hands out; of two with one variant the first counts.
class ProjectilesCollectionConfig final : public engine::Asset {
public:
    std::vector<engine::Ref<ProjectileConfig>> projectiles;

    ENGINE_FIELDS(ProjectilesCollectionConfig, projectiles)
};

/// A kind of projectile and how fast it flies.
struct ProjectileParams {
    ProjectileVariant projectileVariant{};
    float flySpeed = 0;

    ENGINE_FIELDS(ProjectileParams, projectileVariant, flySpeed)
};

}  // namespace casting
