#include "Engine/Ui/ScrollAxis.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Rates of exponential decay, per second.
constexpr float Friction = 2.4f;
constexpr float EdgeBraking = 30;
constexpr float SpringBack = 14;
constexpr float SpeedSmoothing = 25;

constexpr float RestingSpeed = 12;
constexpr float RestingExcess = 0.25f;
constexpr float Slack = 0.55f;  // how much of the finger's way the content follows just past an end

}  // namespace

void ScrollAxis::Measure(float offset, float overflow, float window) {
    _offset = offset;
    _overflow = std::max(overflow, 0.f);
    _window = std::max(window, 1.f);
}

void ScrollAxis::Grab() {
    _held = true;
    _velocity = 0;
    _lastOffset = _offset;
    // Undoes the stretch of Drag, so that content caught beyond an end does not jump.
    const float excess = Excess(_offset);
    const float room = std::max(1 - std::abs(excess) / _window, 0.01f);
    _grabbedAt = _offset - excess + excess / (Slack * room);
}

void ScrollAxis::Drag(float pulled) {
    const float wanted = _grabbedAt + pulled;
    const float excess = Excess(wanted);
    _offset = wanted - excess + excess * Slack / (1 + std::abs(excess) * Slack / _window);
}

void ScrollAxis::Advance(float seconds) {
    if (seconds <= 0) {
        return;
    }
    if (_held) {
        const float speed = (_offset - _lastOffset) / seconds;
        _velocity = std::lerp(speed, _velocity, std::exp(-SpeedSmoothing * seconds));
        _lastOffset = _offset;
        return;
    }
    _velocity *= std::exp(-(Excess(_offset) == 0 ? Friction : EdgeBraking) * seconds);
    if (std::abs(_velocity) < RestingSpeed) {
        _velocity = 0;
    }
    _offset += _velocity * seconds;

    const float excess = Excess(_offset);
    const float left = excess * std::exp(-SpringBack * seconds);
    _offset = std::clamp(_offset, 0.f, _overflow) + (std::abs(left) < RestingExcess ? 0 : left);
}

float ScrollAxis::Excess(float offset) const {
    return offset - std::clamp(offset, 0.f, _overflow);
}

}  // namespace ui
