#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Boot/Listeners/Listeners.h"

namespace boot {

/// Hears which page or match popup has opened, and tells analytics, the scenarios and its listeners.
class PageEventHandler final : public engine::Component {
public:
    /// Bind these to a view's events: {"call": "PageEventHandler.OnPageOpen", "with": "Shop"}.
    /// Listeners see the count of openings without this one.
    void OnPageOpen(PageType page);
    void OnCorePopUpOpen(DeathMatchPopUpType popUp);

    /// A listener is a component or another `engine::Object`; one that is destroyed drops out by itself.
    void AddPageListener(engine::Ref<IPageListener> listener);
    void RemovePageListener(engine::Ref<IPageListener> listener);

private:
    std::vector<engine::Ref<IPageListener>> _pageListeners;
};

}  // namespace boot
