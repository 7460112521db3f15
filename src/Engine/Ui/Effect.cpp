/*
 * Works out the stock effects as poses and adds a pose to a widget's appearance. PoseAt depends on
 * its arguments alone, so any progress can be asked for in any order. Pose::Apply then multiplies
 * the opacity and extends the motion, which works in screen space.
 */
#include "Engine/Ui/Effect.h"

#include <cmath>

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Screen.h"

namespace ui {
namespace {

engine::Vec2 Towards(Side side) {
    // In the order of Side, with y up.
    const std::array<engine::Vec2, 4> directions{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    return directions[static_cast<int>(side)];
}

}  // namespace

void Pose::Apply(const engine::RectTransform& rect, Appearance& appearance) const {
    using engine::Affine2;
    // Effects may pass more than 1: a Pop's `progress * 3` is opaque from a third of the way.
    appearance.tint.a *= engine::Clamp01(alpha);
    const Affine2 toScreen = LocalToScreen(rect);
    const engine::Vec2 about = toScreen.Point(center);
    const engine::Vec2 shift = toScreen.Direction(offset) + screens * engine::Screen::Size();
    // Reads from right to left: the center goes to the origin, is scaled and turned there, then
    // goes back with the shift added. The motion that was there before applies last.
    appearance.motion = appearance.motion * Affine2::Translation(about + shift) * Affine2::Rotation(degrees) *
                        Affine2::Scale(engine::Vec2(scale)) * Affine2::Translation(-about);
}

Pose PoseAt(Effect effect, float progress, Side side, float strength) {
    using engine::Ease;
    // Runs from `strength` to 0. With OutBack it dips below 0 on the way, which takes Pop from 0.6
    // to beyond 1 and back.
    const auto remaining = [&](Ease ease) { return (1 - engine::Evaluate(ease, progress)) * strength; };
    // Whole turns of a sine that fades out, so it is 0 at both ends.
    const auto dyingWave = [&](float turns) {
        return std::sin(progress * turns * 2 * engine::Pi) * (1 - progress) * strength;
    };
    // Rises from 0 to `strength` at the middle and returns, level at both ends, so that loops show
    // no jerk. Pulse peaks at 1.08.
    const float swell = (1 - std::cos(progress * 2 * engine::Pi)) / 2 * strength;
    switch (effect) {
        case Effect::None:
            break;
        case Effect::Fade:
            return {.alpha = progress};
        case Effect::Pop:
            return {.scale = 1 - 0.4f * remaining(Ease::OutBack), .alpha = progress * 3};
        case Effect::Stamp:
            return {.scale = 1 + 1.2f * remaining(Ease::InQuad), .alpha = progress * 2};
        case Effect::Slide:
            return {.offset = Towards(side) * 220.f * remaining(Ease::OutCubic), .alpha = progress * 2};
        case Effect::Fly:
            // Starts one whole screen width or height away.
            return {.screens = Towards(side) * remaining(Ease::OutCubic)};
        case Effect::Shake:
            return {.offset = {26 * dyingWave(3), 0}};
        case Effect::Punch:
            return {.scale = 1 + 0.3f * dyingWave(1)};
        case Effect::Wobble:
            return {.degrees = 14 * dyingWave(3)};
        case Effect::Pulse:
            return {.scale = 1 + 0.08f * swell};
        case Effect::Bob:
            return {.offset = Towards(side) * 24.f * swell};
        case Effect::Blink:
            return {.alpha = 1 - 0.7f * swell};
        case Effect::Spin:
            return {.degrees = -360 * progress * strength};
    }
    return {};
}

}  // namespace ui
