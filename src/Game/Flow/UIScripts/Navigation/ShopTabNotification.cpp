/*
 * Refreshes the shop tab's badge after a purchase, after the store is initialized, and once the
 * tab becomes interactable. Until then the count is taken as 0, which hides the badge.
 */
#include "Game/Flow/UIScripts/Navigation/ShopTabNotification.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Text.h"
#include "Game/Store/StoreController.h"

namespace flow {

ENGINE_REGISTER(ShopTabNotification, &ShopTabNotification::UpdateCount)

void ShopTabNotification::WhenCreated() {
    storeController->OnPurchaseFinished.Subscribe(this, &ShopTabNotification::UpdateCount);
    storeController->OnStoreInitialized.Subscribe(this, &ShopTabNotification::UpdateCount);
}

engine::Routine ShopTabNotification::CountOnceUnlocked() {
    // The store may be ready before the tab is unlocked, and that recount gives 0, so another
    // follows the unlocking.
    co_await engine::Until([this] { return selectable->IsInteractable(); });
    UpdateCount();
}

void ShopTabNotification::UpdateCount() {
    engine::Guarded(
        [this] { ShowCount(selectable->IsInteractable() ? storeController->GetNotificationCount() : 0); });
}

}  // namespace flow
