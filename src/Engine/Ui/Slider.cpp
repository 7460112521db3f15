/*
 * Keeps a value within its range and shows it by the fill and the handle. Every change ends in
 * SetValueWithoutNotice, which cleans the number and moves the visuals; SetValue wraps it to raise
 * the event. Clicks and drags both arrive through OnDrag.
 */
#include "Engine/Ui/Slider.h"

#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"

namespace ui {

ENGINE_REGISTER(Slider)

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotice(newValue);
    // Compares after rounding and clamping, so in whole numbers going from 3 to 3.2 raises
    // nothing.
    if (value != before) {
        changed.Raise(value);
    }
}

void Slider::SetValueWithoutNotice(float newValue) {
    // NaN is caught first, because clamping does not reliably remove it.
    value = std::isnan(newValue)
                ? min
                : engine::Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, min, max);
    const float share = Normalized();
    if (fill) {
        fill->SetFill(share);
    }
    if (handle) {
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
    }
}

float Slider::Normalized() const {
    return engine::InverseLerp(min, max, value);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

bool Slider::IsHit(engine::Vec2 localPoint) const {
    return handle && Control::IsHit(localPoint);
}

bool Slider::WantsDrag(const PointerEvent& event) const {
    const engine::Vec2 way = glm::abs(event.position - event.pressPosition);
    return handle && IsInteractable() && way.x >= way.y;
}

void Slider::OnDrag(const PointerEvent& event) {
    if (handle && IsInteractable()) {
        const engine::Rect track = ScreenRect(handle->Owner().Parent()->GetRect());
        // On a track from 100 to 300 pixels, a touch at 150 is a quarter of the way: 2.5 in a
        // range of 0 to 10.
        SetValue(engine::Lerp(min, max, engine::InverseLerp(track.min.x, track.max.x, event.position.x)));
    }
}

}  // namespace ui
