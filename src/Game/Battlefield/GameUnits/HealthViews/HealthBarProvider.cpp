/*
 * Lends out health bars from one pool per variant, made on the first request from the template in
 * the collection config.
 */
#include "Game/Battlefield/GameUnits/HealthViews/HealthBarProvider.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"

namespace battlefield {

ENGINE_REGISTER(HealthBarCollectionConfig)
ENGINE_REGISTER(HealthBarProvider)

engine::Ref<HealthBar> HealthBarProvider::CreateOrGet(HealthBarVariant variant,
                                                      engine::Ref<engine::SceneObject> parent) {
    return engine::GuardedOr(nullptr, [&] { return GetPool(variant, parent).GetObject().As<HealthBar>(); });
}

common::ObjectsPool& HealthBarProvider::GetPool(HealthBarVariant variant,
                                                engine::Ref<engine::SceneObject> parent) {
    // `parent` matters only when the pool is made; later requests for the same variant do not look
    // at it.
    if (common::ObjectsPool* pool = _objectsPools.Find(variant)) {
        return *pool;
    }
    const HealthBarData* data = engine::FindIf(
        healthBarCollection->healthBar, [&](const HealthBarData& bar) { return bar.variant == variant; });
    // An entry without a template counts the same as no entry. No pool is stored in either case,
    // so the next request searches again.
    if (!data || !data->view) {
        throw engine::ArgumentNullError("template", "No health bar for " + engine::EnumName(variant) + ".");
    }
    return _objectsPools.Add(variant, data->view, parent);
}

}  // namespace battlefield
