/*
 * Links the popup's store button to the window behind it, and hides that button while the shop is
 * locked.
 */
#include "Game/Hero/SpellBook/Details/StoreOpenFromCardDetails.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Popup.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace hero {

ENGINE_REGISTER(StoreOpenFromCardDetails, &StoreOpenFromCardDetails::OnGoToStoreButtonClicked)

void StoreOpenFromCardDetails::OnGoToStoreButtonClicked() {
    popup->Hide();
    // The view is empty until Initialize has been called; the popup is still hidden in that case.
    if (_view) {
        _view->Close();
    }
}

void StoreOpenFromCardDetails::WhenCreated() {
    const boot::PlayerProgressModel& progress = boot::GameDataService::Instance().PlayerProgress();
    // Checked once, at creation.
    storeButton->SetActive(engine::Contains(progress.UnlockedItems(), boot::UnlockItemType::Shop));
}

}  // namespace hero
