/*
 * Passes preset vibrations to the vibrator service while the switch is on, trying the fallback
 * when the device cannot play the one asked for.
 */
#include "Engine/Services/Haptics.h"

#include "Engine/Core/Registry.h"

namespace engine {

void Haptics::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) {
        Stop();
    }
}

void Haptics::Play(HapticPreset preset) {
    // A request made while switched off is dropped, not kept for later.
    if (!_enabled || preset == HapticPreset::None) {
        return;
    }
    auto& vibrator = Service<IVibrator>();
    if (vibrator.CanPlay(preset)) {
        vibrator.Play(preset);
    } else if (vibrator.CanPlay(_fallback)) {
        vibrator.Play(_fallback);
    }
}

bool Haptics::IsPlaying() const {
    return Service<IVibrator>().IsPlaying();
}

void Haptics::Stop() {
    Service<IVibrator>().Stop();
}

}  // namespace engine
