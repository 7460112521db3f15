#pragma once

#include "Engine/Audio/IAudioDevice.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/Object.h"

namespace engine {

enum class SoundChannel { Music, Effects, Ui };

struct SoundOptions {
    float volume = 1;
    bool loop = false;
    bool persistent = false;  // plays on through a change of scene
    bool onGameTime = false;  // falls silent while game time stands still, as in a paused match
    float fadeInSeconds = 0;  // fades run on real time
    float fadeOutSeconds = 0;
};

/// A sound made ready by `SoundManager::Prepare`. It has one voice: playing it again restarts it. Dropped
/// while it plays, it plays to its end, or stops if it is a loop.
class SoundInstance final : public Object {
public:
    SoundInstance(SoundChannel channel, Sound sound, SoundOptions options);

    void Play();
    void Play(float volume);
    /// Fades out over `options.fadeOutSeconds`.
    void Stop();
    /// False from the moment it is told to stop, even while it fades.
    bool IsPlaying() const;

    SoundChannel Channel() const { return _channel; }
    const Sound& GetSound() const { return _sound; }

    /// Free to change at any time; `loop` counts from the next `Play`.
    SoundOptions options;

private:
    friend class SoundManager;

    bool IsAudible() const;
    float Gain() const;
    void Advance(float seconds);
    void Silence();

    SoundChannel _channel;
    Sound _sound;
    Voice _voice = Voice::None;
    float _fade = 1;
    bool _stopping = false;
};

}  // namespace engine
