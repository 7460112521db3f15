/*
 * Keeps the sound switch, the player data and the audio controller in step: the switch starts from
 * the stored value, and a change is stored, saved and then applied to the volume.
 */
#include "Game/Boot/Audio/AudioToggleView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Boot/Audio/AudioController.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace boot {

ENGINE_REGISTER(AudioToggleView)

void AudioToggleView::WhenCreated() {
    // Set before subscribing, so the initial value does not trigger a save.
    toggle->SetOn(!GameDataService::Instance().Player().AudioMuted());
    toggle->changed.Subscribe(this, &AudioToggleView::OnValueChanged);
}

void AudioToggleView::OnValueChanged(bool isOn) {
    PlayerModel& player = GameDataService::Instance().Player();
    player.MuteAudio(!isOn);
    Start(player.ApplyChanges());
    if (AudioController::Instance()) {
        AudioController::Instance()->ToggleMute(!isOn);
    }
}

}  // namespace boot
