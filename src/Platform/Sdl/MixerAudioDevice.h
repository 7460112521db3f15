#pragma once

#include <array>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Audio/IAudioDevice.h"

struct Mix_Chunk;

namespace platform {

/// Sound through SDL_mixer. Music is decoded whole like any effect, because the mixer streams only one
/// piece at a time and two overlap in a cross-fade.
class MixerAudioDevice final : public engine::IAudioDevice {
public:
    /// The system's sound device, or a silent stand-in when there is none.
    static std::unique_ptr<engine::IAudioDevice> OpenOrSilence();

    ~MixerAudioDevice() override;

    void Prepare(const engine::Sound& sound) override;
    void Release(const engine::Sound& sound) override;
    engine::Voice Play(const engine::Sound& sound, float volume, bool loop) override;
    void SetVolume(engine::Voice voice, float volume) override;
    void Stop(engine::Voice voice) override;
    bool IsPlaying(engine::Voice voice) const override;

private:
    static constexpr int Channels = 48;

    struct Decoded {
        std::shared_future<std::shared_ptr<Mix_Chunk>> chunk;  // null for a broken file
        bool failureReported = false;
    };

    MixerAudioDevice() = default;

    std::optional<int> ChannelOf(engine::Voice voice) const;

    std::map<std::string, Decoded> _decoded;  // by path
    std::array<engine::Voice, Channels> _voices{};
    int _lastVoice = 0;
};

}  // namespace platform
