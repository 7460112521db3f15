/*
 * Passes fading, touch switches and clipping down by narrowing the appearance that Modify is
 * given. A switch that is already false stays false.
 */
#include "Engine/Ui/Group.h"

#include "Engine/Assets/Register.h"

namespace ui {

ENGINE_REGISTER(Group)
ENGINE_REGISTER(DrawOrder)
ENGINE_REGISTER(Clip)

void Group::Modify(Appearance& appearance) const {
    appearance.tint.a *= engine::Clamp01(alpha);
    appearance.interactable = appearance.interactable && interactable;
    appearance.takesTouches = appearance.takesTouches && takesTouches;
}

void Clip::Modify(Appearance& appearance) const {
    const engine::Rect bounds = BoundsOf(GetRect().LocalRect(), appearance.motion * LocalToScreen(GetRect()));
    // Inside another clip only the shared part remains; without one, its own bounds stand.
    appearance.clip = bounds.Intersection(appearance.clip.value_or(bounds));
}

}  // namespace ui
