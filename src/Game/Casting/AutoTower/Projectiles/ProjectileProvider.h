#pragma once

#include "Game/Casting/AutoTower/ProjectileVariant.h"
#include "Game/Casting/AutoTower/Projectiles/SpellProjectileView.h"
#include "Game/Common/Pools/ObjectsPool.h"

namespace casting {

class ProjectilesCollectionConfig;

/// Hands out the pooled projectiles that belong to no spell's config: the sub-missiles.
class ProjectileProvider final : public engine::Component {
public:
    /// An empty link, logged, when the variant has no view.
    engine::Ref<SpellProjectileView> CreateOrGet(ProjectileVariant projectileVariant, engine::Vec3 position);

    /// How many projectiles are out of their pools.
    int TakenCount() const { return _objectsPools.TakenCount(); }

private:
    common::ObjectsPool& GetPool(ProjectileVariant variant);

    engine::Ref<ProjectilesCollectionConfig> projectilesCollection;
    engine::Ref<engine::SceneObject> projectileContainer;
    common::KeyedPools<ProjectileVariant> _objectsPools{10, 20};

    ENGINE_FIELDS(ProjectileProvider, projectilesCollection, projectileContainer)
};

}  // namespace casting
