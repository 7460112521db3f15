#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/Control.h"

namespace ui {

class Image;

/// Shows a value in a range by an image's fill. With a `handle`, which runs across its parent from left to
/// right, the player can set it; without one it is a bar and takes no touches.
class Slider final : public Control, public IDragHandler {
public:
    Slider() : Control(0) {}

    float Value() const { return value; }
    /// Clamps to the range, and raises `changed` if the value is new.
    void SetValue(float newValue);
    void SetValueWithoutNotice(float newValue);

    /// The value as a share of the range; 0 for an empty range.
    float Normalized() const;

    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);

    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool whole);

    bool IsHit(engine::Vec2 localPoint) const override;
    bool WantsDrag(const PointerEvent& event) const override;
    void OnDrag(const PointerEvent& event) override;

    engine::Event<float> changed;

private:
    void WhenCreated() override { SetValueWithoutNotice(value); }
    void WhenClicked(const PointerEvent& event) override { OnDrag(event); }

    engine::OptionalRef<Image> fill;
    engine::OptionalRef<engine::RectTransform> handle;
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;

    ENGINE_FIELDS(Slider, fill, handle, min, max, value, wholeNumbers)
};

}  // namespace ui
