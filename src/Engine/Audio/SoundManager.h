#pragma once

#include <array>
#include <memory>
#include <vector>

#include "Engine/Audio/SoundInstance.h"

namespace engine {

/// Prepares sounds and mixes them: music, effects and interface sounds each have a volume of their own
/// under the master volume. Reach it with `Single<SoundManager>()`.
class SoundManager final : public Object {
public:
    SoundManager();

    /// Throws for an empty sound.
    std::shared_ptr<SoundInstance> Prepare(SoundChannel channel, const Sound& sound,
                                           SoundOptions options = {});

    float MasterVolume() const { return _masterVolume; }
    void SetMasterVolume(float volume) { _masterVolume = volume; }
    float Volume(SoundChannel channel) const { return _volumes.at(static_cast<int>(channel)); }
    void SetVolume(SoundChannel channel, float volume) { _volumes.at(static_cast<int>(channel)) = volume; }

    /// When set, asking for music that is already playing changes nothing.
    void SetIgnoreDuplicateMusic(bool ignore) { _ignoreDuplicateMusic = ignore; }
    /// Unless this is set, a change of scene frees the memory of idle effects. They can still be played.
    void SetKeepIdleEffects(bool keep) { _keepIdleEffects = keep; }

    /// Stops everything at once, without fades.
    void StopAll();

private:
    friend class SoundInstance;

    bool IsDuplicateMusic(const Sound& sound) const;
    void Update();
    void OnSceneUnloaded();

    std::vector<std::shared_ptr<SoundInstance>> _instances;
    std::array<float, 3> _volumes{1, 1, 1};
    float _masterVolume = 1;
    bool _ignoreDuplicateMusic = false;
    bool _keepIdleEffects = false;
};

}  // namespace engine
