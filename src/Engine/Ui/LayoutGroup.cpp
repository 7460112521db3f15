/*
 * Works out where rows, columns and grids put their children, and how long their contents are. The
 * layout queue pins the children and measures them from the inside out, then calls Arrange from
 * the outside in, for x before y. Measuring goes through the preferred sizes to ContentLength, and
 * arranging goes through Place. Both must count children, gaps and cells alike, or a fitted layout
 * would not match its contents. Setters only queue a rebuild, so children move later.
 */
#include "Engine/Ui/LayoutGroup.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Registry.h"
#include "Engine/Ui/LayoutQueue.h"

void engine::Codec<ui::Padding>::Read(const Reader& reader, ui::Padding& padding) {
    if (!reader.Value().IsArray()) {
        padding = {Vec2(reader.Float()), Vec2(reader.Float())};
        return;
    }
    const auto sides = engine::Read<std::vector<float>>(reader);
    if (sides.size() != 2 && sides.size() != 4) {
        reader.Fail("expected one, two or four numbers");
    }
    // The last two numbers serve as right and bottom: [10, 4] gives 10, 4 on both sides, and [1,
    // 2, 3, 4] gives 1, 2 before and 3, 4 after.
    padding = {{sides[0], sides[1]}, {sides[sides.size() - 2], sides.back()}};
}

namespace ui {

ENGINE_REGISTER(Row)
ENGINE_REGISTER(Column)
ENGINE_REGISTER(Grid)

LayoutGroup::Items LayoutGroup::GetItems() const {
    Items items;
    for (const auto& child : Owner().ChildList()) {
        if (Places(*child)) {
            items.emplace_back(child->GetRect());
        }
    }
    return items;
}

bool LayoutGroup::Places(const engine::SceneObject& child) {
    const auto* item = FindEnabled<LayoutItem>(child);
    // A doomed child is left out while it still exists, so its gap can close in the same frame.
    return child.HasRect() && child.IsActiveSelf() && !child.IsDoomed() && !(item && item->IsIgnored());
}

void LayoutGroup::Pin(engine::RectTransform& child) {
    child.SetPlacement({{0, 1}, {0, 1}, child.Pivot(), child.AnchoredPosition(), child.Size()});
}

float LayoutGroup::PreferredWidth() {
    return padding.before.x + ContentLength(GetItems(), 0) + padding.after.x;
}

// The width passed in is not used: a grid that wraps by width reads it from its own rectangle,
// which must be up to date by then.
float LayoutGroup::PreferredHeight(float) {
    return padding.before.y + ContentLength(GetItems(), 1) + padding.after.y;
}

float LayoutGroup::Room(int axis) const {
    return std::max(GetRect().Size()[axis] - padding.before[axis] - padding.after[axis], 0.f);
}

float LayoutGroup::AlignedStart(int axis, float length) const {
    // The enum runs row by row in threes, so its order matters here. Right is 5, which gives 2
    // halves across and 1 down: all of the spare width lies before the contents and half of the
    // spare height. Contents longer than the room get a negative start and stick out, on both
    // sides when centered.
    const int halves = axis == 0 ? static_cast<int>(align) % 3 : static_cast<int>(align) / 3;
    return (Room(axis) - length) * halves / 2;
}

// Relies on the child being pinned: with both anchors in one corner, the size delta is the size
// itself. Since y points up, distances from the top turn negative: an edge of 10, a length of 40
// and a pivot of 0.5 give -30.
void LayoutGroup::Place(engine::RectTransform& child, int axis, float start, float length) const {
    engine::RectTransform::Placement placement = child.GetPlacement();
    const float edge = padding.before[axis] + start;
    placement.sizeDelta[axis] = length;
    placement.anchoredPosition[axis] =
        axis == 0 ? edge + length * placement.pivot.x : -edge - length * (1 - placement.pivot.y);
    child.SetPlacement(placement);
}

void LayoutGroup::Invalidate() {
    engine::Single<LayoutQueue>().Add(Owner());
}

void Line::SetSpacing(float value) {
    spacing = value;
    Invalidate();
}

// Where this is true the queue skips the child's own fit, so the two do not compete for the
// length.
bool Line::Sizes(const engine::RectTransform& child, int axis) const {
    return axis == _axis ? FlexOf(child) > 0 : stretch;
}

void Line::Arrange(const Items& items, int axis) {
    if (axis == _axis) {
        ArrangeAlong(reverse ? Items(items.rbegin(), items.rend()) : items);
        return;
    }
    for (const auto& item : items) {
        const float length = stretch ? Room(axis) : item->Size()[axis];
        Place(*item, axis, AlignedStart(axis, length), length);
    }
}

void Line::ArrangeAlong(const Items& items) {
    // Starts one gap short because each child adds one: three children of 50 with spacing 10 take
    // -10 + 3 * 60 = 170.
    float taken = -spacing;
    float totalFlex = 0;
    for (const auto& item : items) {
        const float flex = FlexOf(*item);
        taken += spacing + (flex > 0 ? 0 : item->Size()[_axis]);
        totalFlex += flex;
    }
    // What is left is shared by weight: with 300 of room, 100 taken and flexes of 1 and 3, the
    // children get 50 and 150. Flexible children shrink to 0 when nothing is left, and the others
    // keep their size and may stick out.
    const float shared = totalFlex > 0 ? std::max(Room(_axis) - taken, 0.f) : 0;
    float start = AlignedStart(_axis, taken + shared);
    for (const auto& item : items) {
        const float flex = FlexOf(*item);
        const float length = flex > 0 ? shared * flex / totalFlex : item->Size()[_axis];
        Place(*item, _axis, start, length);
        start += length + spacing;
    }
}

float Line::ContentLength(const Items& items, int axis) const {
    float total = 0;
    for (const auto& item : items) {
        const float length = NaturalLength(*item, axis);
        total = axis == _axis ? total + length + spacing : std::max(total, length);
    }
    // The loop adds a gap after every child, and the last one is taken off again. An empty line
    // has none to take off.
    return axis == _axis && !items.empty() ? total - spacing : total;
}

// A length that this layout has set says nothing of what the child needs, and would never shrink again.
float Line::NaturalLength(const engine::RectTransform& child, int axis) const {
    if (!Sizes(child, axis)) {
        return child.Size()[axis];
    }
    const auto* fit = FindEnabled<Fit>(child.Owner());
    // Without a fit, a child sized by this layout counts as 0.
    return fit ? fit->Length(axis).value_or(0) : 0;
}

// A flex of the child's own goes before the equal share, so in an equal line a child with 2 gets
// twice the length of one without.
float Line::FlexOf(const engine::RectTransform& child) const {
    const auto* item = FindEnabled<LayoutItem>(child.Owner());
    if (item && item->Flex() > 0) {
        return item->Flex();
    }
    return equal ? 1 : 0;
}

void Grid::SetCellSize(engine::Vec2 value) {
    cellSize = value;
    Invalidate();
}

void Grid::SetSpacing(engine::Vec2 value) {
    spacing = value;
    Invalidate();
}

void Grid::SetColumns(int value) {
    columns = value;
    Invalidate();
}

void Grid::Arrange(const Items& items, int axis) {
    const int count = engine::Count(items);
    const int perRow = ColumnsFor(count);
    const float whole = ContentLength(items, axis);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int cell = axis == 0 ? i % perRow : row;
        // Five items in rows of three leave two in the last row. With cells of 100 and spacing 10
        // that row spans 210 instead of 320, and is aligned by that.
        const float span =
            axis == 0 && alignsLastRow ? Span(std::min(perRow, count - row * perRow), 0) : whole;
        Place(*items[i], axis, AlignedStart(axis, span) + cell * (cellSize[axis] + spacing[axis]),
              cellSize[axis]);
    }
}

float Grid::ContentLength(const Items& items, int axis) const {
    const int count = engine::Count(items);
    const int perRow = ColumnsFor(count);
    if (axis == 1) {
        // Rounds up, so a started row counts whole: five items in threes make (5 + 2) / 3 = 2
        // rows.
        return Span((count + perRow - 1) / perRow, 1);
    }
    return Span(alignsLastRow ? std::min(count, perRow) : perRow, 0);
}

// A fixed column count goes first, then the rows, then the width. The result is at least 1, also
// without items, because callers divide by it.
int Grid::ColumnsFor(int count) const {
    if (columns > 0) {
        return columns;
    }
    if (rows > 0) {
        return std::max((count + rows - 1) / rows, 1);
    }
    constexpr float Tolerance = 0.01f;  // cells that fit exactly must survive the canvas's rounding
    // One spacing is added to the room because the last cell needs no gap after it: 320 of room
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The lower bound of 1 keeps the divisor
    // above zero.
    return std::max(
        engine::FloorToInt((Room(0) + spacing.x + Tolerance) / std::max(cellSize.x + spacing.x, 1.f)), 1);
}

float Grid::Span(int cells, int axis) const {
    return cells > 0 ? cells * cellSize[axis] + (cells - 1) * spacing[axis] : 0;
}

}  // namespace ui
