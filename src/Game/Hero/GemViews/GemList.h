#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Hero/GemViews/GemSlotData.h"

namespace hero {

class GemSlotSharedPool;
class GemSlotView;

/// A grid of gem cells. It must be active when its scene loads, as it then empties `content`.
class GemList final : public engine::Component {
public:
    /// Refills the cells in place, and hides those that are left over.
    void Refresh(const std::vector<GemSlotData>& data);
    /// Gives the cells back to the pool.
    void Clear();
    /// An empty link when no cell has that gem.
    engine::Ref<GemSlotView> GetView(const std::string& gemId) const;

    engine::Event<Gem> OnTap;

private:
    void WhenCreated() override { content->DestroyChildren(); }
    void AddView();
    void OnViewTap(const Gem& gem) { OnTap.Raise(gem); }

    engine::Ref<engine::SceneObject> content;
    engine::Ref<GemSlotSharedPool> pool;
    std::vector<engine::Ref<GemSlotView>> _views;

    ENGINE_FIELDS(GemList, content, pool)
};

}  // namespace hero
