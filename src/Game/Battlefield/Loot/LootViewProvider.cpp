/*
 * Keeps one pool of views for each variant, filled from the template that the config lists for it.
 * A pool is made on the first request, so the config is searched only until then.
 */
#include "Game/Battlefield/Loot/LootViewProvider.h"

#include <algorithm>

#include "Engine/Assets/Register.h"

namespace battlefield {

ENGINE_REGISTER(LootCollectionConfig)
ENGINE_REGISTER(LootViewProvider)

engine::Ref<LootView> LootViewProvider::CreateOrGet(LootVariant variant) {
    return engine::GuardedOr(nullptr, [&] { return GetPool(variant).GetObject().As<LootView>(); });
}

common::ObjectsPool& LootViewProvider::GetPool(LootVariant variant) {
    if (common::ObjectsPool* pool = _objectsPools.Find(variant)) {
        return *pool;
    }
    const auto data = std::ranges::find(collection->loots, variant, &LootViewData::variant);
    // The throw ends in CreateOrGet, whose guard turns it into an empty link.
    if (data == collection->loots.end()) {
        throw engine::ArgumentNullError("viewTemplate", "No loot view for " + engine::EnumName(variant));
    }
    return _objectsPools.Add(variant, data->viewTemplate);
}

}  // namespace battlefield
