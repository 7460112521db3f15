#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Ui/PointerEvent.h"
#include "Engine/Ui/Widget.h"

namespace ui {

/// The base of buttons, toggles and the like. It takes touches over its whole rectangle, sinks while pressed
/// and is dimmed while not interactable, when it still stops touches.
class Control : public Widget, public IPointerHandler {
public:
    /// Each tap while it is interactable, before the control answers it. JSON binds the feedback of a tap
    /// here, apart from what the tap does.
    engine::Event<> tapped;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    bool IsPressed() const { return _pressed; }

    void Modify(Appearance& appearance) const override;
    bool IsHit(engine::Vec2 localPoint) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) final;

protected:
    explicit Control(float sinkBy = 0.06f) : sink(sinkBy) {}

    /// Called for a click while it is interactable.
    virtual void WhenClicked(const PointerEvent&) {}

    void WhenDisabled() override { _pressed = false; }

private:
    float PressScale() const;

    bool interactable = true;
    float sink;             // the share of its size that it loses while pressed
    float touchMargin = 0;  // how far beyond its edges it still takes touches
    engine::Color disabledTint{0.58f, 0.56f, 0.64f, 1};
    bool _pressed = false;
    double _releasedAt = -1;  // real time

    ENGINE_FIELDS(Control, tapped, interactable, sink, touchMargin, disabledTint)
};

}  // namespace ui
