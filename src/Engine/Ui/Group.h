#pragma once

#include "Engine/Ui/Widget.h"

namespace ui {

/// Fades a subtree, or switches its touches off, as one.
class Group final : public Widget {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// False swallows touches without answering them.
    void SetInteractable(bool value) { interactable = value; }

    /// False lets touches through to what lies behind.
    void SetTakesTouches(bool value) { takesTouches = value; }

    void Modify(Appearance& appearance) const override;

private:
    float alpha = 1;
    bool interactable = true;
    bool takesTouches = true;

    ENGINE_FIELDS(Group, alpha, interactable, takesTouches)
};

/// Lifts a subtree over its surroundings, for drawing and for touches, by adding to their order.
class DrawOrder final : public Widget {
public:
    int Order() const { return order; }
    /// 0 puts it back in its place.
    void SetOrder(int value) { order = value; }

    void Modify(Appearance& appearance) const override { appearance.order += order; }

private:
    int order = 0;

    ENGINE_FIELDS(DrawOrder, order)
};

/// Keeps the drawing and the touches of a subtree inside its rectangle.
class Clip : public Widget {
public:
    void Modify(Appearance& appearance) const override;

private:
    ENGINE_FIELDS(Clip)
};

}  // namespace ui
