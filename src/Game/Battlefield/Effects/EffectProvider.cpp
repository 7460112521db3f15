/*
 * Finds or creates the pool for a variant and takes visuals from it. Lookup failures are thrown by
 * `GetPool` and turned into an empty link by `Take`.
 */
#include "Game/Battlefield/Effects/EffectProvider.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Battlefield/Effects/VfxEffectConfig.h"

namespace battlefield {

ENGINE_REGISTER(EffectProvider)

common::ObjectsPool& EffectProvider::GetPool(VfxEffectVariant variant) {
    // The collection is searched only until the variant has a pool.
    if (common::ObjectsPool* pool = _objectsPools.Find(variant)) {
        return *pool;
    }
    const auto* config =
        engine::FindIf(collection->effects, [&](const auto& effect) { return effect->variant == variant; });
    // A missing entry and an entry without a view fail alike, before a pool is added.
    if (!config || !(*config)->view) {
        throw engine::ArgumentNullError("template",
                                        "No effect template for " + engine::EnumName(variant) + ".");
    }
    return _objectsPools.Add(variant, (*config)->view, container);
}

engine::Ref<VfxEffectBase> EffectProvider::Take(VfxEffectVariant variant) {
    return engine::GuardedOr(nullptr, [&] {
        const auto visual = GetPool(variant).GetObject().As<VfxEffectBase>();
        // An object of another type leaves the link empty and is not touched further.
        if (visual) {
            visual->SetDefaultParent(container);
            visual->ReturnToPoolContainer();
        }
        return visual;
    });
}

}  // namespace battlefield
