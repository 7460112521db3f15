/*
 * Shows the stored vibration setting and, on a change, saves it and passes it on to the haptic
 * controller. The model keeps the opposite value, "disabled", hence each negation.
 */
#include "Game/Boot/Haptic/HapticToggleView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Haptic/HapticController.h"

namespace boot {

ENGINE_REGISTER(HapticToggleView)

void HapticToggleView::WhenCreated() {
    // Set before subscribing, so that showing the stored value does not count as a change and
    // start a save.
    toggle->SetOn(!GameDataService::Instance().Player().HapticDisabled());
    toggle->changed.Subscribe(this, &HapticToggleView::OnValueChanged);
}

void HapticToggleView::OnValueChanged(bool isOn) {
    PlayerModel& player = GameDataService::Instance().Player();
    player.DisableHaptic(!isOn);
    Start(player.ApplyChanges());
    if (HapticController::Instance()) {
        HapticController::Instance()->ToggleHaptic(!isOn);
    }
}

}  // namespace boot
