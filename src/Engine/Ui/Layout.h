#pragma once

#include <optional>

#include "Engine/Ui/Widget.h"

namespace ui {

/// A component that knows how large its contents are. `Fit` asks it.
class ILayoutSize {
public:
    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;

protected:
    ~ILayoutSize() = default;
};

/// To be called by an `ILayoutSize` whose answers have changed. Does nothing unless its object has a `Fit`.
void PreferredSizeChanged(const engine::Component& component);

/// Lays out at once what would wait for the frame's layout phase: the rectangle, the layouts it is part of,
/// and everything under it, hidden or not.
void RebuildLayout(engine::RectTransform& rect);

/// Sizes its rectangle to the text, image or layout on the same object.
class Fit final : public Widget {
public:
    /// The length that it wants along an axis (0 is x, 1 is y), if it fits that one.
    std::optional<float> Length(int axis) const;

private:
    void WhenEnabled() override { PreferredSizeChanged(*this); }
    void WhenRectChanged() override { PreferredSizeChanged(*this); }

    bool width = false;
    bool height = false;
    engine::Vec2 min{0, 0};
    engine::Vec2 max{0, 0};  // 0 sets no limit

    ENGINE_FIELDS(Fit, width, height, min, max)
};

/// Tells the row, column or grid above how to treat this child.
class LayoutItem final : public Widget {
public:
    bool IsIgnored() const { return ignored; }
    float Flex() const { return flex; }

    /// The size of its rectangle, which is what a layout goes by.
    void SetPreferredSize(engine::Vec2 size) { GetRect().SetSize(size); }

private:
    bool ignored = false;  // keeps its own anchors, as a background or a badge does
    float flex = 0;        // above 0, its share of the length that the other children leave over

    ENGINE_FIELDS(LayoutItem, ignored, flex)
};

}  // namespace ui
