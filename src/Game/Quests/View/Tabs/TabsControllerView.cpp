/*
 * Switches the window between pages. A tap on a tab raises its target type, and ActivateTab then
 * compares every tab and page with that type, so the previous choice needs no storing.
 */
#include "Game/Quests/View/Tabs/TabsControllerView.h"

#include "Engine/Assets/Register.h"

namespace quests {

ENGINE_REGISTER(TabTarget)
ENGINE_REGISTER(TabView, &TabView::Tap)
ENGINE_REGISTER(TabsControllerView)

void TabView::SetFocus(bool enable) {
    focusLine->SetActive(enable);
    titleFiled->SetColor(enable ? focusColor : inactiveColor);
}

void TabsControllerView::ActivateTab(TabTargetType tabTarget) {
    for (const auto& tab : tabs) {
        tab->SetFocus(tab->TabTarget() == tabTarget);
    }
    for (const auto& target : targets) {
        target->SetTargetVisible(target->GetTabTarget() == tabTarget);
    }
}

void TabsControllerView::WhenCreated() {
    for (const auto& tab : tabs) {
        tab->OnTabTap.Subscribe(this, &TabsControllerView::ActivateTab);
    }
}

}  // namespace quests
