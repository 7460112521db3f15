#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"
#include "Game/Common/Pools/ObjectsPool.h"

namespace battlefield {

class EnemiesCollectionConfig;
class Enemy;

/// The pools of enemies, one for each variant.
class EnemyProvider final : public engine::Component {
public:
    /// Empty, and logged, for a variant without a config or a template.
    engine::Ref<Enemy> CreateOrGet(EnemyVariant variant);

private:
    common::ObjectsPool& GetPool(EnemyVariant variant);

    engine::Ref<EnemiesCollectionConfig> enemiesCollection;
    common::KeyedPools<EnemyVariant> _enemyObjectsPools{50, 100};

    ENGINE_FIELDS(EnemyProvider, enemiesCollection)
};

}  // namespace battlefield
