/*
 * Turns audio configs into prepared sounds and plays them on request. Loading gets a sound
 * instance for each clip from the sound manager and stores it under its key; playing looks the
 * instance up and starts it. Spell and projectile sounds have two levels of keys and share
 * LoadEffects and FindEffect, while interface sounds and music have one. Load must come before
 * Play, or the lookup finds nothing. Preparing, starting and stopping run inside guards, so a
 * failure there does not reach the caller.
 */
#include "Game/Boot/Audio/AudioPlayers.h"

#include "Engine/Audio/SoundManager.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Game/Casting/AutoTower/ProjectileVariant.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {
namespace {

using common::Logger;
using engine::Format;
using engine::SoundChannel;

std::shared_ptr<engine::SoundInstance> Prepare(SoundChannel channel, const engine::Sound& clip,
                                               const engine::SoundOptions& options) {
    return engine::Single<engine::SoundManager>().Prepare(channel, clip, options);
}

/// The warnings of one player, with its key as the last value.
struct Warnings {
    // Takes the key as {0}.
    const char* noClips;
    // Takes the event as {0} and the key as {1}.
    const char* noClip;
};

template <class Sounds, class Key, class Clip>
void LoadEffects(const common::LogSource& player, Sounds& sounds, Key key, const std::vector<Clip>& clips,
                 const Warnings& warnings) {
    if (clips.empty()) {
        Logger::LogWarning(player, Format(warnings.noClips, key));
        return;
    }
    // One guard spans the whole loop, so a failure ends the loading of this key: if the second of
    // three clips fails, the first stays and the third is not loaded.
    engine::Guarded([&] {
        // This creates the entry even if no clip turns out to be set; FindEffect then finds the
        // key and returns null without a warning.
        auto& events = sounds[key];
        for (const Clip& entry : clips) {
            if (entry.clip) {
                events.Add(entry.audioEvent, {Prepare(SoundChannel::Effects, entry.clip,
                                                      {.volume = entry.volume, .onGameTime = true}),
                                              entry.playDelaySeconds});
            } else {
                Logger::LogWarning(player, Format(warnings.noClip, entry.audioEvent, key));
            }
        }
    });
}

// Null if either key is missing, but only a missing outer key is logged. A spell with a clip for
// Cast and none for Hit is silent on Hit without a warning.
template <class Sounds, class Key, class Event>
AudioData* FindEffect(const common::LogSource& player, Sounds& sounds, Key key, Event audioEvent) {
    auto* events = sounds.Find(key);
    if (!events) {
        Logger::LogWarning(player, Format("Spell {0} don't have audio clips.", key));
    }
    return events ? events->Find(audioEvent) : nullptr;
}

}  // namespace

void AudioData::Play(bool loop) {
    const double now = engine::Time::UnscaledNow();
    // Unscaled time keeps the gap independent of the game's speed. With a delay of 0.5, a play at
    // 10.0 blocks one at 10.3 and allows one at 10.5; a blocked call does not extend the wait.
    if (lastPlayTime && now - *lastPlayTime < playDelaySeconds) {
        return;
    }
    // Recorded before playing, so a play that fails also starts the delay.
    lastPlayTime = now;
    // The instance is reused, so the flag is set each time; otherwise one looped play would leave
    // the next one looping.
    audio->options.loop = loop;
    engine::Guarded([this] { audio->Play(); });
}

void SpellAudioPlayer::Load(const std::vector<engine::Ref<SpellAudioConfig>>& configs) {
    _spellAudioEventClips.Clear();
    for (const auto& config : configs) {
        LoadEffects(this, _spellAudioEventClips, config->spellId, config->spellCoreAudioEventClips,
                    {"AudioClips is not set for spell: {0}", "AudioClip {0} is not set for spell: {1}"});
    }
}

void SpellAudioPlayer::Play(SpellId spellId, SpellAudioEvent audioEvent, bool loop) {
    if (AudioData* sound = FindEffect(this, _spellAudioEventClips, spellId, audioEvent)) {
        sound->Play(loop);
    }
}

void SpellAudioPlayer::Stop(SpellId spellId, SpellAudioEvent audioEvent, float fadeOutSeconds) {
    if (AudioData* sound = FindEffect(this, _spellAudioEventClips, spellId, audioEvent)) {
        // Must be in the options before the stop that should use it, and it stays there
        // afterwards.
        sound->audio->options.fadeOutSeconds = fadeOutSeconds;
        engine::Guarded([sound] { sound->audio->Stop(); });
    }
}

void ProjectileAudioPlayer::Load(const std::vector<engine::Ref<ProjectileAudioConfig>>& configs) {
    _audioEventClips.Clear();
    for (const auto& config : configs) {
        LoadEffects(this, _audioEventClips, config->projectileVariant, config->audioEventClips,
                    {"AudioClips is not set for: {0}", "AudioClip {0} is not set for: {1}"});
    }
}

void ProjectileAudioPlayer::Play(casting::ProjectileVariant variant, ProjectileAudioEvent audioEvent) {
    if (AudioData* sound = FindEffect(this, _audioEventClips, variant, audioEvent)) {
        sound->Play();
    }
}

void UIAudioPlayer::Load(const UIAudioConfig& config) {
    _eventClips.Clear();
    if (config.audioEventClips.empty()) {
        // No return is needed: the loop has nothing to do, and the old entries are already gone.
        Logger::LogWarning(this, "AudioClips is not set");
    }
    engine::Guarded([&] {
        for (const UIAudioClip& entry : config.audioEventClips) {
            if (entry.clip) {
                // No delay is given, so it stays 0 and the test in AudioData::Play does not block.
                _eventClips.Add(entry.audioEvent,
                                {Prepare(SoundChannel::Ui, entry.clip,
                                         {.volume = entry.volume, .persistent = entry.isPersist})});
            } else {
                Logger::LogWarning(this, Format("AudioClip {0} is not set", entry.audioEvent));
            }
        }
    });
}

void UIAudioPlayer::Play(UIAudioEvent audioEvent) {
    // Undefined is accepted here as "no sound", while the music player logs it as an error.
    if (audioEvent == UIAudioEvent::Undefined) {
        return;
    }
    if (AudioData* sound = _eventClips.Find(audioEvent)) {
        sound->Play();
    } else {
        Logger::LogWarning(this, Format("{0} don't have audio clips.", audioEvent));
    }
}

void BackgroundAudioPlayer::Load(const std::vector<BackgroundMusicAudioClip>& musics) {
    for (const BackgroundMusicAudioClip& music : musics) {
        if (!music.clip) {
            Logger::LogWarning(this, Format("AudioClip is not set for place: {0}", music.place));
            continue;
        }
        const engine::SoundOptions options{.volume = music.volume,
                                           .loop = music.loop,
                                           .persistent = true,
                                           .fadeInSeconds = music.fadeInSeconds,
                                           .fadeOutSeconds = music.fadeOutSeconds};
        // The guard is inside the loop, so one piece that fails does not keep the next from
        // loading. The map is not cleared beforehand, and TryAdd leaves a place that already has
        // music as it is.
        engine::Guarded([&] {
            _backgroundMusicClips.TryAdd(music.place, Prepare(SoundChannel::Music, music.clip, options));
        });
    }
}

void BackgroundAudioPlayer::Play(BackgroundMusicPlace place) {
    if (place == BackgroundMusicPlace::Undefined) {
        Logger::LogError(this, "Place is Undefined.");
        return;
    }
    const auto music = _backgroundMusicClips.ValueOr(place);
    if (!music) {
        Logger::LogError(this, Format("Background music for place \"{0}\" is not set.", place));
    } else if (music != _currentAudio || !music->IsPlaying()) {
        // Stop acts on _currentAudio, so it must run before the new music is stored there.
        Stop();
        _currentAudio = music;
        engine::Guarded([&] { music->Play(); });
    }
}

void BackgroundAudioPlayer::Stop() {
    if (_currentAudio) {
        // The pointer is kept, so Play relies on IsPlaying to see that the same music has to start
        // again.
        engine::Guarded([this] { _currentAudio->Stop(); });
    }
}

}  // namespace boot
