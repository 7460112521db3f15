/*
 * Turns haptic presets into timed rumbles on one motor. If any step of opening the motor fails,
 * `_motor` stays null, and `CanPlay` and `Play` check for that. `IsPlaying` does not ask the
 * device: it compares the clock with the end time that `Play` noted.
 */
#include "Platform/Sdl/SdlVibrator.h"

#include <optional>

#include <SDL.h>

namespace platform {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

std::optional<Pulse> PulseOf(engine::HapticPreset preset) {
    switch (preset) {
        case engine::HapticPreset::Tick:
            return Pulse{0.2f, 15};
        case engine::HapticPreset::LightImpact:
            return Pulse{0.35f, 30};
        case engine::HapticPreset::MediumImpact:
            return Pulse{0.6f, 60};
        case engine::HapticPreset::HeavyImpact:
            return Pulse{1.f, 120};
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlVibrator::SdlVibrator() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    if (_started && SDL_NumHaptics() > 0) {
        _motor = SDL_HapticOpen(0);
    }
    // A device that cannot rumble is closed at once, so a motor that is not null is ready to play.
    if (_motor && SDL_HapticRumbleInit(_motor) != 0) {
        SDL_HapticClose(_motor);
        _motor = nullptr;
    }
}

SdlVibrator::~SdlVibrator() {
    if (_motor) {
        SDL_HapticClose(_motor);
    }
    // SDL counts the starts of a subsystem, so only a successful start is matched with a quit.
    if (_started) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

bool SdlVibrator::CanPlay(engine::HapticPreset preset) const {
    return _motor && PulseOf(preset);
}

void SdlVibrator::Play(engine::HapticPreset preset) {
    const auto pulse = PulseOf(preset);
    // The end moves only if the pulse began: a heavy impact at tick 1000 ends at 1120.
    if (_motor && pulse && SDL_HapticRumblePlay(_motor, pulse->strength, pulse->milliseconds) == 0) {
        _endTicks = SDL_GetTicks64() + pulse->milliseconds;
    }
}

bool SdlVibrator::IsPlaying() const {
    return SDL_GetTicks64() < _endTicks;
}

void SdlVibrator::Stop() {
    if (IsPlaying()) {
        SDL_HapticRumbleStop(_motor);
        _endTicks = 0;
    }
}

}  // namespace platform
