// The four players of the audio controller. Each entry has one voice: playing it again restarts it, and
// stopping it stops it for every caller. A missing sound is a warning.
#pragma once

#include <memory>
#include <optional>

#include "Engine/Audio/SoundInstance.h"
#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/Audio/MasterAudioConfig.h"

namespace boot {

/// One prepared sound.
struct AudioData {
    /// Does nothing within `playDelaySeconds` of the last play.
    void Play(bool loop = false);

    std::shared_ptr<engine::SoundInstance> audio;
    float playDelaySeconds = 0;
    std::optional<double> lastPlayTime;  // real seconds
};

class SpellAudioPlayer {
public:
    void Load(const std::vector<engine::Ref<SpellAudioConfig>>& configs);
    void Play(SpellId spellId, SpellAudioEvent audioEvent, bool loop = false);
    void Stop(SpellId spellId, SpellAudioEvent audioEvent, float fadeOutSeconds);

private:
    engine::OrderedMap<SpellId, engine::OrderedMap<SpellAudioEvent, AudioData>> _spellAudioEventClips;
};

class ProjectileAudioPlayer {
public:
    void Load(const std::vector<engine::Ref<ProjectileAudioConfig>>& configs);
    void Play(casting::ProjectileVariant variant, ProjectileAudioEvent audioEvent);

private:
    engine::OrderedMap<casting::ProjectileVariant, engine::OrderedMap<ProjectileAudioEvent, AudioData>>
        _audioEventClips;
};

/// Interface sounds are never held back.
class UIAudioPlayer {
public:
    void Load(const UIAudioConfig& config);
    void Play(UIAudioEvent audioEvent);

private:
    engine::OrderedMap<UIAudioEvent, AudioData> _eventClips;
};

class BackgroundAudioPlayer {
public:
    void Load(const std::vector<BackgroundMusicAudioClip>& musics);
    /// Fades from the current music to the place's, unless that is playing already.
    void Play(BackgroundMusicPlace place);
    void Stop();

private:
    engine::OrderedMap<BackgroundMusicPlace, std::shared_ptr<engine::SoundInstance>> _backgroundMusicClips;
    std::shared_ptr<engine::SoundInstance> _currentAudio;
};

}  // namespace boot
