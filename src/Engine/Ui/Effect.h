#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Ui/Widget.h"

namespace ui {

/// The stock animations. The entrances run from unseen to at rest; the others start and end at rest.
enum class Effect {
    None,
    // Entrances
    Fade,
    Pop,    // grows from small and overshoots
    Stamp,  // shrinks from large
    Slide,  // comes a short way from a side, fading in
    Fly,    // comes from beyond a side of the screen
    // Calls for attention
    Shake,
    Punch,
    Wobble,
    // Smooth when looped
    Pulse,
    Bob,  // towards a side and back
    Blink,
    Spin,
};
ENGINE_ENUM(Effect, None, Fade, Pop, Stamp, Slide, Fly, Shake, Punch, Wobble, Pulse, Bob, Blink, Spin)

enum class Side { Left, Top, Right, Bottom };
ENGINE_ENUM(Side, Left, Top, Right, Bottom)

/// How far a rectangle is seen from its rest.
struct Pose {
    void Apply(const engine::RectTransform& rect, Appearance& appearance) const;

    engine::Vec2 offset{0, 0};   // local units
    engine::Vec2 screens{0, 0};  // a further offset, in widths and heights of the screen
    engine::Vec2 center{0, 0};   // the local point that it grows and turns about
    float scale = 1;
    float degrees = 0;
    float alpha = 1;
};

/// The effect at `progress` (0..1). `strength` multiplies its distances, angles and changes of size.
Pose PoseAt(Effect effect, float progress, Side side = Side::Bottom, float strength = 1);

}  // namespace ui
