#pragma once

namespace engine {

class Sound;

/// One playing of a sound on the device. Never reused, so a finished voice is safe to name.
enum class Voice : int { None };

/// The loudspeaker. Channels, fades and the master volume are `SoundManager`'s work.
class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;

    /// Starts decoding, so that the first `Play` need not wait for it.
    virtual void Prepare(const Sound& sound) = 0;
    /// Frees the decoded form, unless the sound is playing. The next `Play` decodes it again.
    virtual void Release(const Sound& sound) = 0;

    /// `volume` runs from 0 to 1. Answers `Voice::None` when the sound cannot be played.
    virtual Voice Play(const Sound& sound, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
};

}  // namespace engine
