#pragma once

#include <set>

#include "Engine/Audio/IAudioDevice.h"

namespace engine {

/// Stands in where there is no sound device: a loop plays until it is stopped, anything else ends at once.
class SilentAudioDevice final : public IAudioDevice {
public:
    void Prepare(const Sound&) override {}
    void Release(const Sound&) override {}

    Voice Play(const Sound&, float, bool loop) override {
        return loop ? *_loops.insert(Voice{++_lastVoice}).first : Voice::None;
    }
    void SetVolume(Voice, float) override {}
    void Stop(Voice voice) override { _loops.erase(voice); }
    bool IsPlaying(Voice voice) const override { return _loops.contains(voice); }

private:
    std::set<Voice> _loops;
    int _lastVoice = 0;
};

}  // namespace engine
