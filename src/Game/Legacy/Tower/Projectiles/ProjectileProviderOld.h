#pragma once

#include "Game/Common/Pools/ObjectsPool.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileConfig.h"

namespace legacy {

/// Pools the old tower's projectiles by kind.
class ProjectileProviderOld final : public engine::Component {
public:
    /// An empty link, logged, when anything fails.
    engine::Ref<Projectile> CreateOrGet(ProjectileVariantOld variant);
    /// Made on first use. Throws when the collection has no template for that kind.
    common::ObjectsPool& GetPool(ProjectileVariantOld variant);

private:
    static constexpr int TargetPoolSize = 50;
    static constexpr int MaxPoolSize = 100;

    engine::Ref<ProjectilesCollectionConfig> projectilesCollection;
    engine::Ref<engine::SceneObject> projectileContainer;
    common::KeyedPools<ProjectileVariantOld> _objectsPools{TargetPoolSize, MaxPoolSize};

    ENGINE_FIELDS(ProjectileProviderOld, projectilesCollection, projectileContainer)
};

}  // namespace legacy
