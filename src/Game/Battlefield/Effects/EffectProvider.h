#pragma once

#include "Game/Battlefield/Effects/VfxEffectBase.h"
#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Common/Pools/ObjectsPool.h"

namespace battlefield {

class VfxEffectCollectionConfig;

/// Hands out the pooled visuals of a match. `docs/effects.md` lists the kind of each variant.
class EffectProvider final : public engine::Component {
public:
    /// An empty link when the variant is no `T` or, logged, when it has no template.
    template <class T>
    engine::Ref<T> CreateOrGet(VfxEffectVariant variant) {
        const engine::Ref<VfxEffectBase> visual = Take(variant);
        const engine::Ref<T> wanted = visual.As<T>();
        if (visual && !wanted) {
            visual->ReturnToPool();
        }
        return wanted;
    }

    /// The same, but an empty link is also reported as an error of `user`.
    template <class T>
    engine::Ref<T> CreateOrReport(VfxEffectVariant variant, const common::LogSource& user) {
        const engine::Ref<T> visual = CreateOrGet<T>(variant);
        if (!visual) {
            common::Logger::LogError(
                user, "Failed to create EffectVFXViewInstance for variant " + engine::EnumName(variant));
        }
        return visual;
    }

    /// Made on first use. Throws for a variant without a template.
    common::ObjectsPool& GetPool(VfxEffectVariant variant);

    /// How many visuals are showing.
    int TakenCount() const { return _objectsPools.TakenCount(); }

private:
    engine::Ref<VfxEffectBase> Take(VfxEffectVariant variant);

    engine::Ref<VfxEffectCollectionConfig> collection;
    engine::Ref<engine::SceneObject> container;
    common::KeyedPools<VfxEffectVariant> _objectsPools{50, 100};

    ENGINE_FIELDS(EffectProvider, collection, container)
};

}  // namespace battlefield
