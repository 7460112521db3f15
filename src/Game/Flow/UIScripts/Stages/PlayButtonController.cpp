/*
 * Drives a play button, its lock picture and a list of switchers from one flag, so that all of
 * them change together.
 */
#include "Game/Flow/UIScripts/Stages/PlayButtonController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Button.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace flow {

ENGINE_REGISTER(PlayButtonController)

void PlayButtonController::SetState(bool isUnlocked) {
    playButton->SetInteractable(isUnlocked);
    lockImage->SetActive(!isUnlocked);
    common::SwitchAll(isLockedSwitcher, !isUnlocked);
}

}  // namespace flow
