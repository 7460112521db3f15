#pragma once

#include "Engine/Ui/Widget.h"

namespace ui {

/// The base of what is drawn on a canvas. It lets touches through unless `takesTouches` is set; a touch that
/// it takes goes to the nearest handler on or above its object.
class Element : public Widget {
public:
    engine::Color GetColor() const { return color; }
    void SetColor(engine::Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    bool TakesTouches() const { return takesTouches; }
    void SetTakesTouches(bool value) { takesTouches = value; }

    bool IsHit(engine::Vec2 localPoint) const override;

private:
    engine::Color color{1, 1, 1, 1};
    bool takesTouches = false;

    ENGINE_FIELDS(Element, color, takesTouches)
};

/// Fills its rectangle with its colour: a backdrop, a divider or, when clear, an unseen stopper of touches.
class Solid final : public Element {
public:
    void Draw(Painter& painter) override;

private:
    ENGINE_FIELDS(Solid)
};

}  // namespace ui
