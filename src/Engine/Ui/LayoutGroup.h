#pragma once

#include <vector>

#include "Engine/Core/Enum.h"
#include "Engine/Ui/Layout.h"

namespace ui {

/// Where children gather when they do not fill their layout.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// Room left inside the edges. In JSON one number, [sides, top and bottom] or [left, top, right, bottom].
struct Padding {
    engine::Vec2 before{0, 0};  // left, top
    engine::Vec2 after{0, 0};   // right, bottom
};

/// The base of the layouts, which place their active children in order and anchor them to the top left.
/// An axis is 0 for x or 1 for y, and distances along it run from the left or from the top.
class LayoutGroup : public Widget, public ILayoutSize {
public:
    using Items = std::vector<engine::Ref<engine::RectTransform>>;

    /// The children that it places.
    Items GetItems() const;

    /// Whether it would place this child.
    static bool Places(const engine::SceneObject& child);

    /// Anchors a child to the top left, at the size that it has.
    static void Pin(engine::RectTransform& child);

    /// Whether the child's length along the axis is this layout's to set.
    virtual bool Sizes(const engine::RectTransform& child, int axis) const = 0;
    virtual void Arrange(const Items& items, int axis) = 0;

    float PreferredWidth() final;
    float PreferredHeight(float width) final;

protected:
    virtual float ContentLength(const Items& items, int axis) const = 0;

    /// The length inside the padding.
    float Room(int axis) const;
    /// Where something of this length starts inside the padding, by the alignment.
    float AlignedStart(int axis, float length) const;
    void Place(engine::RectTransform& child, int axis, float start, float length) const;
    void Invalidate();

private:
    void WhenEnabled() override { Invalidate(); }
    void WhenRectChanged() override { Invalidate(); }
    void WhenChildrenChanged() override { Invalidate(); }

    Padding padding;
    Align align = Align::Center;

    ENGINE_FIELDS(LayoutGroup, padding, align)
};

/// What rows and columns share. Children keep their own sizes, unless stretched or flexible.
class Line : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value);

    bool Sizes(const engine::RectTransform& child, int axis) const override;
    void Arrange(const Items& items, int axis) override;

protected:
    explicit Line(int axis) : _axis(axis) {}

private:
    float ContentLength(const Items& items, int axis) const override;
    float NaturalLength(const engine::RectTransform& child, int axis) const;
    void ArrangeAlong(const Items& items);
    float FlexOf(const engine::RectTransform& child) const;

    float spacing = 0;
    bool stretch = false;  // children fill it across
    bool equal = false;    // children share its length, as if each had a flex of 1
    bool reverse = false;  // the last child comes first
    int _axis;

    ENGINE_FIELDS(Line, spacing, stretch, equal, reverse)
};

/// Places its children from left to right.
class Row final : public Line {
public:
    Row() : Line(0) {}

private:
    ENGINE_FIELDS(Row)
};

/// Places its children from top to bottom.
class Column final : public Line {
public:
    Column() : Line(1) {}

private:
    ENGINE_FIELDS(Column)
};

/// Places its children in cells of one size, row by row.
class Grid final : public LayoutGroup {
public:
    engine::Vec2 CellSize() const { return cellSize; }
    void SetCellSize(engine::Vec2 value);

    engine::Vec2 Spacing() const { return spacing; }
    void SetSpacing(engine::Vec2 value);

    void SetColumns(int value);

    bool Sizes(const engine::RectTransform&, int) const override { return true; }
    void Arrange(const Items& items, int axis) override;

private:
    float ContentLength(const Items& items, int axis) const override;
    int ColumnsFor(int count) const;
    float Span(int cells, int axis) const;

    engine::Vec2 cellSize{100, 100};
    engine::Vec2 spacing{0, 0};
    int columns = 0;  // 0 takes as many as fit, or as many as `rows` needs
    int rows = 0;
    bool alignsLastRow = false;  // a short last row follows the alignment instead of the columns

    ENGINE_FIELDS(Grid, cellSize, spacing, columns, rows, alignsLastRow)
};

}  // namespace ui

template <>
struct engine::Codec<ui::Padding> {
    static void Read(const Reader& reader, ui::Padding& padding);
};
