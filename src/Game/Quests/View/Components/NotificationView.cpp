/*
 * Show decides both whether the badge is visible and which face it wears. Each face sets the
 * sprite and switches the count's text object, so nothing of the other face remains.
 */
#include "Game/Quests/View/Components/NotificationView.h"

#include "Engine/Assets/Register.h"

namespace quests {

ENGINE_REGISTER(NotificationView)

void NotificationView::SetCounterState(int count) {
    iconField->SetSprite(counterStateSprite);
    textField->Owner().SetActive(true);
    textField->SetText(std::to_string(count));
}

void NotificationView::SetChestState() {
    iconField->SetSprite(chestStateSprite);
    textField->Owner().SetActive(false);
}

void NotificationView::Show(bool isChestReady, int count) {
    Owner().SetActive(isChestReady || count > 0);
    // With no chest and a count of 0 this still writes "0", but on a badge that was just hidden.
    isChestReady ? SetChestState() : SetCounterState(count);
}

}  // namespace quests
