/*
 * Plays one sound on one device voice and moves its fade along. `Play` starts the voice and `Stop`
 * may only mark it as stopping; `Advance`, called by `SoundManager` on each update, then changes
 * the volume and finally silences it.
 */
#include "Engine/Audio/SoundInstance.h"

#include <algorithm>
#include <utility>

#include "Engine/Audio/SoundManager.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Time.h"

namespace engine {

SoundInstance::SoundInstance(SoundChannel channel, Sound sound, SoundOptions options)
    : options(options), _channel(channel), _sound(std::move(sound)) {}

void SoundInstance::Play() {
    if (_channel == SoundChannel::Music && Single<SoundManager>().IsDuplicateMusic(_sound)) {
        return;
    }
    Silence();
    // A fade-in starts at 0 and rises in `Advance`.
    _fade = options.fadeInSeconds > 0 ? 0 : 1;
    _voice = Service<IAudioDevice>().Play(_sound, Gain(), options.loop);
}

void SoundInstance::Play(float volume) {
    options.volume = volume;
    Play();
}

void SoundInstance::Stop() {
    if (options.fadeOutSeconds > 0) {
        _stopping = true;
    } else {
        Silence();
    }
}

bool SoundInstance::IsPlaying() const {
    return !_stopping && IsAudible();
}

bool SoundInstance::IsAudible() const {
    return _voice != Voice::None && Service<IAudioDevice>().IsPlaying(_voice);
}

float SoundInstance::Gain() const {
    // The voice is muted but keeps running.
    if (options.onGameTime && Time::Scale() == 0) {
        return 0;
    }
    const auto& manager = Single<SoundManager>();
    return std::clamp(options.volume * _fade * manager.Volume(_channel) * manager.MasterVolume(), 0.f, 1.f);
}

void SoundInstance::Advance(float seconds) {
    const float duration = _stopping ? options.fadeOutSeconds : options.fadeInSeconds;
    // With a fade of 2 seconds, an update of 0.5 moves `_fade` by 0.25. Without a duration the
    // step is 1, which completes the fade at once.
    const float step = duration > 0 ? seconds / duration : 1;
    _fade = std::clamp(_stopping ? _fade - step : _fade + step, 0.f, 1.f);
    if (!IsAudible() || (_stopping && _fade == 0)) {
        Silence();
    } else {
        Service<IAudioDevice>().SetVolume(_voice, Gain());
    }
}

void SoundInstance::Silence() {
    if (_voice != Voice::None) {
        // The voice is forgotten as it is stopped, so a second call does nothing.
        Service<IAudioDevice>().Stop(std::exchange(_voice, Voice::None));
    }
    _stopping = false;
}

}  // namespace engine
