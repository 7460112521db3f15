/*
 * On the first update, asks the audio controller for the configured music, or does nothing if
 * there is no controller.
 */
#include "Game/Boot/Audio/BackgroundMusicLauncher.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/Audio/AudioController.h"

namespace boot {

ENGINE_REGISTER(BackgroundMusicLauncher)

void BackgroundMusicLauncher::FirstUpdate() {
    if (AudioController::IsExist()) {
        AudioController::Instance()->BackgroundAudioPlayer().Play(backgroundMusicPlace);
    }
}

}  // namespace boot
