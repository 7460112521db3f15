/*
 * Sets up the sound manager and loads the players from the master config. Volumes, music and
 * interface sounds are prepared on creation, while spell and projectile sounds wait for
 * ApplyCoreAudioSettings. Muting and pausing change only the master volume, so they stop no sound.
 * The stored mute switch is applied by a routine that starts on the first update.
 */
#include "Game/Boot/Audio/AudioController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Audio/SoundManager.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace boot {
namespace {

engine::SoundManager& Sounds() {
    return engine::Single<engine::SoundManager>();
}

}  // namespace

ENGINE_REGISTER(AudioController)

void AudioController::ApplyCoreAudioSettings() {
    _spellAudioPlayer.Load(masterAudioConfig->spellAudioEvents);
    _projectileAudioPlayer.Load(masterAudioConfig->projectileAudioEvent);
    // Already loaded on creation; loading again clears the old entries first.
    _uiAudioPlayer.Load(*masterAudioConfig->uiAudioConfig);
    Sounds().SetKeepIdleEffects(true);
}

void AudioController::ClearCoreAudioSettings() {
    Sounds().SetKeepIdleEffects(false);
}

void AudioController::SetMasterVolume(float volume) {
    Sounds().SetMasterVolume(volume);
}

void AudioController::ResumeAudio() {
    SetMasterVolume(GameDataService::Instance().Player().AudioMuted() ? 0 : masterAudioConfig->globalVolume);
}

void AudioController::WhenInstanceCreated() {
    Sounds().SetIgnoreDuplicateMusic(true);
    Sounds().SetMasterVolume(masterAudioConfig->globalVolume);
    Sounds().SetVolume(engine::SoundChannel::Ui, masterAudioConfig->uiVolume);
    Sounds().SetVolume(engine::SoundChannel::Effects, masterAudioConfig->effectsVolume);
    Sounds().SetVolume(engine::SoundChannel::Music, masterAudioConfig->backgroundMusicVolume);
    _backgroundAudioPlayer.Load(masterAudioConfig->backgroundMusics);
    _uiAudioPlayer.Load(*masterAudioConfig->uiAudioConfig);
}

void AudioController::WhenDestroyed() {
    // A duplicate that removes itself must not silence the one that stays.
    if (Instance() == this) {
        Sounds().StopAll();
    }
}

engine::Routine AudioController::ApplyStoredSwitch() {
    // The mute switch is part of the player data, which may not be ready by the first update.
    // Until it is, the volume set on creation holds unless another call changes it.
    co_await engine::Until([] { return GameDataService::Instance().IsInitialized(); });
    ToggleMute(GameDataService::Instance().Player().AudioMuted());
}

}  // namespace boot
