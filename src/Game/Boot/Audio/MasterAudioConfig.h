/*
 * Describes, as engine assets, which clip belongs to which game event and how loud each channel
 * is. The clip structs add their own event key to the label, sound, volume and replay delay they
 * share through AudioEventClip. The spell, projectile and UI assets group such clips, and
 * MasterAudioConfig is the root that refers to those assets but holds the background music inline.
 * It is plain data: nothing here plays a sound or checks the lists for empty or repeated entries.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Audio/Sound.h"
#include "Game/Boot/Audio/AudioEvents.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace casting {
// A scoped enum declared without a base type has int beneath it, so it can be held by value below
// without including its header.
enum class ProjectileVariant;
}

namespace boot {

struct AudioEventClip {
    std::string name;  // a label for the author
    engine::Sound clip;
    float volume = 1;
    float playDelaySeconds = 0.1f;  // it is not restarted sooner than this

    ENGINE_FIELDS(AudioEventClip, name, clip, volume, playDelaySeconds)
};

struct SpellAudioClip : AudioEventClip {
    SpellAudioEvent audioEvent = SpellAudioEvent::Undefined;

    ENGINE_FIELDS(SpellAudioClip, audioEvent)
};

struct ProjectileAudioClip : AudioEventClip {
    ProjectileAudioEvent audioEvent = ProjectileAudioEvent::Undefined;

    ENGINE_FIELDS(ProjectileAudioClip, audioEvent)
};

struct UIAudioClip : AudioEventClip {
    UIAudioEvent audioEvent = UIAudioEvent::Undefined;
    bool isPersist = false;  // plays on through a change of scene

    ENGINE_FIELDS(UIAudioClip, audioEvent, isPersist)
};

struct BackgroundMusicAudioClip : AudioEventClip {
    BackgroundMusicPlace place = BackgroundMusicPlace::Undefined;
    bool loop = false;
    float fadeInSeconds = 0;
    float fadeOutSeconds = 0;

    ENGINE_FIELDS(BackgroundMusicAudioClip, place, loop, fadeInSeconds, fadeOutSeconds)
};

class AudioConfig : public engine::Asset {};

class SpellAudioConfig final : public AudioConfig {
public:
    SpellId spellId = SpellId::Undefined;
    std::vector<SpellAudioClip> spellCoreAudioEventClips;

    ENGINE_FIELDS(SpellAudioConfig, spellId, spellCoreAudioEventClips)
};

class ProjectileAudioConfig final : public AudioConfig {
public:
    // The braces give it the number 0. The enumerators are not visible here, so none can be named
    // as the start value.
    casting::ProjectileVariant projectileVariant{};
    std::vector<ProjectileAudioClip> audioEventClips;

    ENGINE_FIELDS(ProjectileAudioConfig, projectileVariant, audioEventClips)
};

class UIAudioConfig final : public AudioConfig {
public:
    std::vector<UIAudioClip> audioEventClips;

    ENGINE_FIELDS(UIAudioConfig, audioEventClips)
};

/// Every sound of the game, and the volumes of the channels.
class MasterAudioConfig final : public engine::Asset {
public:
    float globalVolume = 1;
    float uiVolume = 1;
    float effectsVolume = 1;
    float backgroundMusicVolume = 1;
    std::vector<BackgroundMusicAudioClip> backgroundMusics;
    std::vector<engine::Ref<SpellAudioConfig>> spellAudioEvents;
    std::vector<engine::Ref<ProjectileAudioConfig>> projectileAudioEvent;
    engine::Ref<UIAudioConfig> uiAudioConfig;

    ENGINE_FIELDS(MasterAudioConfig, globalVolume, uiVolume, effectsVolume, backgroundMusicVolume,
                  backgroundMusics, spellAudioEvents, projectileAudioEvent, uiAudioConfig)
};

}  // namespace boot
