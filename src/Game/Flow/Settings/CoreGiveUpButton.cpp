/*
 * Forwards a press to the give-up event channel, and switches the button between its enabled and
 * disabled states.
 */
#include "Game/Flow/Settings/CoreGiveUpButton.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Game/Flow/Initializations/GiveUpRequestEventChannel.h"

namespace flow {

ENGINE_REGISTER(CoreGiveUpButton, &CoreGiveUpButton::GiveUp)

void CoreGiveUpButton::GiveUp() {
    giveUpRequestEventChannel->RequestGiveUp();
}

void CoreGiveUpButton::SetAvailable(bool isAvailable) {
    button->SetInteractable(isAvailable);
    // The sprite changes along with the interactable flag, so the look matches whether a press
    // works.
    bgImage->SetSprite(isAvailable ? defaultSprite : disabledSprite);
}

}  // namespace flow
