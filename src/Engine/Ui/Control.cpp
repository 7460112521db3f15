/*
 * Turns pointer events into the pressed look and the answer to a tap. The down and up events
 * record the press and the time of its release, from which PressScale works out the size that
 * Modify and IsHit share. A click raises `tapped` before WhenClicked runs.
 */
#include "Engine/Ui/Control.h"

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Effect.h"

namespace ui {
namespace {

constexpr float RiseSeconds = 0.2f;

}  // namespace

void Control::Modify(Appearance& appearance) const {
    if (!interactable) {
        appearance.tint = appearance.tint * disabledTint;
    }
    if (const float scale = PressScale(); scale != 1) {
        Pose{.center = GetRect().LocalRect().Center(), .scale = scale}.Apply(GetRect(), appearance);
    }
}

bool Control::IsHit(engine::Vec2 localPoint) const {
    // Sinking must not pull the edge out from under the finger.
    const engine::Rect rect = GetRect().LocalRect();
    // A finger on the resting edge, 100 from the center, reads as about 106 in a control sunk to
    // 0.94. Multiplying by 0.94 brings it back to 100.
    const engine::Vec2 atRest = engine::LerpUnclamped(rect.Center(), localPoint, PressScale());
    return engine::Rect{rect.min - touchMargin, rect.max + touchMargin}.Contains(atRest);
}

void Control::OnPointerDown(const PointerEvent&) {
    _pressed = interactable;
}

void Control::OnPointerUp(const PointerEvent&) {
    // A release without an accepted press leaves the time alone, so nothing springs back.
    if (std::exchange(_pressed, false)) {
        _releasedAt = engine::Time::UnscaledNow();
    }
}

void Control::OnPointerClick(const PointerEvent& event) {
    if (!interactable) {
        return;
    }
    tapped.RaiseGuarded();
    WhenClicked(event);
}

float Control::PressScale() const {
    const auto risen = static_cast<float>(engine::Time::UnscaledNow() - _releasedAt) / RiseSeconds;
    // A sink of 0.06 gives 0.94 while pressed. On release OutBack overshoots, so the control
    // briefly exceeds its full size.
    return 1 - sink * (_pressed ? 1 : 1 - engine::Evaluate(engine::Ease::OutBack, risen));
}

}  // namespace ui
