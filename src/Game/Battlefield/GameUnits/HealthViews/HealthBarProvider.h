/*
 * Pairs bar variants with templates and hands out bars made from them. The config holds the pairs;
 * the provider searches it when a variant has no pool yet and reuses the pool from then on.
 */
#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Battlefield/GameUnits/HealthViews/HealthBar.h"
#include "Game/Common/Pools/ObjectsPool.h"

namespace battlefield {

struct HealthBarData {
    HealthBarVariant variant = HealthBarVariant::EnemyHealth;
    engine::OptionalTemplate<HealthBar> view;

    ENGINE_FIELDS(HealthBarData, variant, view)
};

class HealthBarCollectionConfig final : public engine::Asset {
public:
    // Searched by `variant`, so the entries need not follow the order of the enum.
    std::vector<HealthBarData> healthBar;

    ENGINE_FIELDS(HealthBarCollectionConfig, healthBar)
};

/// Hands out the pooled health bars.
class HealthBarProvider final : public engine::Component {
public:
    /// An empty link, logged, for a variant without a template.
    engine::Ref<HealthBar> CreateOrGet(HealthBarVariant variant, engine::Ref<engine::SceneObject> parent);

private:
    // Throws for a variant without a template, which `CreateOrGet` turns into an empty link.
    common::ObjectsPool& GetPool(HealthBarVariant variant, engine::Ref<engine::SceneObject> parent);

    engine::Ref<HealthBarCollectionConfig> healthBarCollection;
    common::KeyedPools<HealthBarVariant> _objectsPools{50, 100};

    ENGINE_FIELDS(HealthBarProvider, healthBarCollection)
};

}  // namespace battlefield
