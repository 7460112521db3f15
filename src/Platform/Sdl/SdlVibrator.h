#pragma once

#include <cstdint>

#include "Engine/Services/Haptics.h"

struct _SDL_Haptic;

namespace platform {

/// Vibration through the first rumble motor that SDL finds. Without one it does nothing.
class SdlVibrator final : public engine::IVibrator {
public:
    SdlVibrator();
    ~SdlVibrator() override;

    SdlVibrator(const SdlVibrator&) = delete;
    SdlVibrator& operator=(const SdlVibrator&) = delete;

    /// A rumble motor plays single pulses only.
    bool CanPlay(engine::HapticPreset preset) const override;
    void Play(engine::HapticPreset preset) override;
    bool IsPlaying() const override;
    void Stop() override;

private:
    bool _started = false;
    _SDL_Haptic* _motor = nullptr;
    std::uint64_t _endTicks = 0;
};

}  // namespace platform
