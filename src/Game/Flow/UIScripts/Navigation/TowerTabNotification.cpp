/*
 * Shows the tower progression's notification count on its tab. It recounts when enabled, on the
 * first update and on each refresh of the view, and takes the count as 0 while the tab isn't
 * interactable.
 */
#include "Game/Flow/UIScripts/Navigation/TowerTabNotification.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionView.h"

namespace flow {

ENGINE_REGISTER(TowerTabNotification)

void TowerTabNotification::WhenEnabled() {
    towerProgressionView->RefreshAction.SubscribeWhileEnabled(this, &TowerTabNotification::UpdateCount);
    UpdateCount();
}

void TowerTabNotification::FirstUpdate() {
    UpdateCount();
    Start(CountOnceUnlocked());
}

engine::Routine TowerTabNotification::CountOnceUnlocked() {
    // Waits for the unlocking itself, so the badge needn't stay hidden until the next refresh.
    co_await engine::Until([this] { return selectable->IsInteractable(); });
    UpdateCount();
}

void TowerTabNotification::UpdateCount() {
    ShowCount(selectable->IsInteractable() ? towerProgressionView->GetNotificationCount() : 0);
}

}  // namespace flow
