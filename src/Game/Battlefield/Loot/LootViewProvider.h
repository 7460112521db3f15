#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Enum.h"
#include "Game/Battlefield/Loot/LootView.h"
#include "Game/Common/Pools/ObjectsPool.h"

namespace battlefield {

enum class LootVariant { Gold = 0, Gem = 1 };
ENGINE_ENUM(LootVariant, Gold, Gem)

struct LootViewData {
    LootVariant variant{};
    engine::Template<LootView> viewTemplate;

    ENGINE_FIELDS(LootViewData, variant, viewTemplate)
};

/// The template of each kind of loot.
class LootCollectionConfig final : public engine::Asset {
public:
    std::vector<LootViewData> loots;

    ENGINE_FIELDS(LootCollectionConfig, loots)
};

/// Hands out pooled loot views.
class LootViewProvider final : public engine::Component {
public:
    /// An empty link, logged, for a variant without a template.
    engine::Ref<LootView> CreateOrGet(LootVariant variant);

private:
    common::ObjectsPool& GetPool(LootVariant variant);

    engine::Ref<LootCollectionConfig> collection;
    common::KeyedPools<LootVariant> _objectsPools{20, 40};

    ENGINE_FIELDS(LootViewProvider, collection)
};

}  // namespace battlefield
