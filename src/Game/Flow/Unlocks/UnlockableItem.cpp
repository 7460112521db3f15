/*
 * Switches a control between locked and open by changing its switchers, lock view and
 * interactivity together; a control without a lock view or `selectable` skips that step.
 */
#include "Game/Flow/Unlocks/UnlockableItem.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Control.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace flow {

ENGINE_REGISTER(UnlockableItem)
ENGINE_REGISTER(Unlockable)

void UnlockableItem::SetUnlocked(bool isUnlocked) {
    common::SwitchAll(unlockSwitchers, isUnlocked);
    if (lockView) {
        lockView->SetActive(!isUnlocked);
    }
    if (selectable) {
        selectable->SetInteractable(isUnlocked);
    }
}

}  // namespace flow
