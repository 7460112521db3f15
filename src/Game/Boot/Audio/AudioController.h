#pragma once

#include "Engine/Scene/SingleComponent.h"
#include "Game/Boot/Audio/AudioPlayers.h"

namespace boot {

/// All sound goes through this one object, which lives from the loader on.
/// A developer scene may have none: test `IsExist` before playing.
class AudioController final : public engine::SingleComponent<AudioController> {
public:
    static bool IsExist() { return static_cast<bool>(Instance()); }

    boot::SpellAudioPlayer& SpellAudioPlayer() { return _spellAudioPlayer; }
    boot::ProjectileAudioPlayer& ProjectileAudioPlayer() { return _projectileAudioPlayer; }
    boot::UIAudioPlayer& UIAudioPlayer() { return _uiAudioPlayer; }
    boot::BackgroundAudioPlayer& BackgroundAudioPlayer() { return _backgroundAudioPlayer; }

    /// Before a match: loads its sounds and keeps them ready.
    void ApplyCoreAudioSettings();
    /// After a match: lets idle sounds go again.
    void ClearCoreAudioSettings();

    void SetMasterVolume(float volume);
    void PauseAudio() { SetMasterVolume(0); }
    /// Back to the configured volume, unless the player has muted the game.
    void ResumeAudio();
    void ToggleMute(bool isMuted) { SetMasterVolume(isMuted ? 0 : 1); }

private:
    void WhenInstanceCreated() override;
    void FirstUpdate() override { Start(ApplyStoredSwitch()); }
    void WhenDestroyed() override;
    engine::Routine ApplyStoredSwitch();

    engine::Ref<MasterAudioConfig> masterAudioConfig;
    boot::SpellAudioPlayer _spellAudioPlayer;
    boot::ProjectileAudioPlayer _projectileAudioPlayer;
    boot::UIAudioPlayer _uiAudioPlayer;
    boot::BackgroundAudioPlayer _backgroundAudioPlayer;

    ENGINE_FIELDS(AudioController, masterAudioConfig)
};

}  // namespace boot
