/*
 * Shows gem data in cells borrowed from a shared pool. Refresh adds cells until there are enough
 * and reuses them by position; it does not give any back, so surplus cells stay hidden in the list
 * until Clear returns them. Taps on the cells are passed on through the list's own OnTap.
 */
#include "Game/Hero/GemViews/GemList.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/GemViews/GemSlotSharedPool.h"
#include "Game/Hero/GemViews/GemSlotView.h"

namespace hero {

ENGINE_REGISTER(GemList)

void GemList::Refresh(const std::vector<GemSlotData>& data) {
    while (_views.size() < data.size()) {
        AddView();
    }
    // With 5 cells and 3 items, cells 0 to 2 are refilled and cells 3 and 4 are hidden.
    for (size_t i = 0; i < _views.size(); ++i) {
        if (i < data.size()) {
            _views[i]->GetTransform().SetLocalScale(1);
            _views[i]->Refresh(data[i]);
        } else {
            common::Logger::LogDebug(this, "Hide GemView");
            _views[i]->SetHidden(true);
        }
    }
}

void GemList::Clear() {
    for (const engine::Ref<GemSlotView>& view : std::exchange(_views, {})) {
        if (view) {
            // Without this, a cell that the pool hands to another list would still report its taps
            // here.
            view->OnTap.Unsubscribe(this);
            pool->ReturnToPool(*view);
        } else {
            common::Logger::LogError(this, "GemView has been destroyed!");
        }
    }
}

engine::Ref<GemSlotView> GemList::GetView(const std::string& gemId) const {
    const auto* found = engine::FindIf(_views, [&](const auto& view) { return view->Gem()->ID() == gemId; });
    return found ? *found : nullptr;
}

void GemList::AddView() {
    const engine::Ref<GemSlotView> view = pool->CreateOrGet();
    view->Owner().SetParent(content);
    view->OnTap.Subscribe(this, &GemList::OnViewTap);
    _views.push_back(view);
}

}  // namespace hero
