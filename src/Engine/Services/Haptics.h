#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Core/Object.h"

namespace engine {

/// `Success` and `Failure` are patterns of several pulses, which not every device can play.
enum class HapticPreset { None, Tick, LightImpact, MediumImpact, HeavyImpact, Success, Failure };
ENGINE_ENUM(HapticPreset, None, Tick, LightImpact, MediumImpact, HeavyImpact, Success, Failure)

/// The vibration motor. Games use it through `Haptics`.
class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual bool CanPlay(HapticPreset preset) const = 0;
    virtual void Play(HapticPreset preset) = 0;
    virtual bool IsPlaying() const = 0;
    virtual void Stop() = 0;
};

/// A device without a motor, on which nothing is felt.
class NoVibrator final : public IVibrator {
public:
    bool CanPlay(HapticPreset) const override { return false; }
    void Play(HapticPreset) override {}
    bool IsPlaying() const override { return false; }
    void Stop() override {}
};

/// Plays preset vibrations under one switch. Reach it with `Single<Haptics>()`.
class Haptics final : public Object {
public:
    bool IsEnabled() const { return _enabled; }
    /// Switching off also ends the pattern that is playing.
    void SetEnabled(bool enabled);
    /// What plays in place of a preset that the device cannot play.
    void SetFallbackPreset(HapticPreset preset) { _fallback = preset; }

    void Play(HapticPreset preset);
    bool IsPlaying() const;
    void Stop();

private:
    bool _enabled = true;
    HapticPreset _fallback = HapticPreset::None;
};

}  // namespace engine
