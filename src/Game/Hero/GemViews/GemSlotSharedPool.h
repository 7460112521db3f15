#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/Pools/ObjectsPool.h"
#include "Game/Hero/GemViews/GemSlotView.h"

namespace hero {

/// The cells that several gem lists share. Its screen calls `Initialize` before any of them is filled.
class GemSlotSharedPool final : public engine::Component {
public:
    void Initialize();
    /// The cell stays with its list while hidden.
    engine::Ref<GemSlotView> CreateOrGet();
    void ReturnToPool(GemSlotView& view) { view.ReturnToPool(); }

private:
    static constexpr int TargetSize = 100;
    static constexpr int MaxSize = 300;

    engine::Template<GemSlotView> cellTemplate;
    common::UniversalObjectPool<GemSlotView> _slotsPool;

    ENGINE_FIELDS(GemSlotSharedPool, cellTemplate)
};

}  // namespace hero
