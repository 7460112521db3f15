/*
 * Shades its rectangle except for a rounded, soft-edged hole around a target, where touches pass
 * through. Hole works out the target's place in local units at each call, so Draw and IsHit follow
 * a target that moves. PlaceHole lays the `hole` rectangle over the same place, but only when it
 * is called, as FitTo does.
 */
#include "Engine/Ui/HoleMask.h"

#include <algorithm>
#include <vector>

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Painter.h"

namespace ui {
namespace {

constexpr int StepsPerCorner = 8;

/// One edge of a ring: how far out from the corners' centres it runs, and its colour.
struct RingEdge {
    float radius;
    engine::Color color;
};

// Each corner gives a quarter turn of 9 directions with a point on both edges, 72 vertices in all.
// The straight sides arise where the end of one arc joins the start of the next.
void DrawRing(Painter& painter, const engine::Rect& centers, RingEdge inner, RingEdge outer) {
    // Counterclockwise from the upper right, to match the directions below, which start out
    // pointing right and turn by 90 degrees per corner.
    const std::array corners{centers.max, engine::Vec2(centers.min.x, centers.max.y), centers.min,
                             engine::Vec2(centers.max.x, centers.min.y)};
    std::vector<engine::MeshVertex> strip;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= StepsPerCorner; ++step) {
            const engine::Vec2 outward =
                engine::Affine2::Rotation(90.f * corner + 90.f * step / StepsPerCorner).x;
            for (const RingEdge& edge : {inner, outer}) {
                const engine::Vec2 point = painter.ToScreen().Point(corners[corner] + outward * edge.radius);
                strip.push_back({point, {0.5f, 0.5f}, painter.Tinted(edge.color)});
            }
        }
    }
    // Repeats the first pair to close the ring.
    strip.push_back(strip[0]);
    strip.push_back(strip[1]);
    painter.List().DrawStrip(painter.List().GetAtlas().White(), strip);
}

}  // namespace

ENGINE_REGISTER(HoleMask)

HoleMask::HoleMask() {
    SetColor({0.06f, 0.03f, 0.11f, 0.72f});
    SetTakesTouches(true);
}

void HoleMask::FitTo(engine::Ref<engine::RectTransform> rect) {
    target = std::move(rect);
    PlaceHole();
}

void HoleMask::Draw(Painter& painter) {
    const engine::Rect whole = GetRect().LocalRect();
    const std::optional<engine::Rect> hole = Hole();
    if (!hole) {
        painter.FillRect(whole, GetColor());
        return;
    }
    const engine::Rect lit{hole->min - margin, hole->max + margin};
    // Capped at half the shorter side, or the corners' centers would cross over: a lit area of 100
    // by 40 gets at most 20.
    const float radius = std::min({cornerRadius, lit.Width() / 2, lit.Height() / 2});
    const engine::Rect centers{lit.min + radius, lit.max - radius};
    const RingEdge shade{radius + softness, GetColor()};
    // Half the diagonal plus the distance between the centers reaches the farthest corner from any
    // place of the hole. For a rectangle of 600 by 800 around a centered hole that is 500.
    const float beyondCorners = glm::length(whole.Size()) / 2 + glm::distance(whole.Center(), lit.Center());

    // The outer ring runs past the rectangle, so it is cut off at its bounds.
    painter.List().PushClip(BoundsOf(whole, painter.ToScreen()));
    // The first ring fades from clear to the full colour over `softness`, and the second carries
    // that colour outwards. Nothing is drawn inside the first.
    DrawRing(painter, centers, {radius, GetColor().WithAlpha(0)}, shade);
    DrawRing(painter, centers, shade, {shade.radius + beyondCorners, GetColor()});
    painter.List().PopClip();
}

bool HoleMask::IsHit(engine::Vec2 localPoint) const {
    const std::optional<engine::Rect> hole = Hole();
    // Touches pass only within the target's own bounds; the lit margin around them still stops
    // touches.
    return Element::IsHit(localPoint) && !(hole && hole->Contains(localPoint));
}

std::optional<engine::Rect> HoleMask::Hole() const {
    // Without an active target there is no hole, so the whole rectangle is shaded and takes
    // touches.
    if (!target || !target->Owner().IsActive()) {
        return std::nullopt;
    }
    // A button shrinks while it is held. The hole keeps its full size, or a tap near the edge would be lost.
    const engine::Ref<engine::SceneObject>& parent = target->Owner().Parent();
    // The parent's motion includes that of its surroundings but not the target's own sinking.
    const engine::Affine2 motion = parent ? AppearanceOf(*parent).motion : engine::Affine2{};
    const engine::Rect seen = BoundsOf(target->LocalRect(), motion * LocalToScreen(*target));
    return engine::Rect{ScreenToLocal(GetRect(), seen.min), ScreenToLocal(GetRect(), seen.max)};
}

void HoleMask::PlaceHole() {
    const std::optional<engine::Rect> seen = Hole();
    // Without a target in sight the rectangle stays where it was last put.
    if (!hole || !seen) {
        return;
    }
    // Against the lower left corner, which is where the anchors of a child of ours then lie.
    hole->SetAnchors({0, 0}, {0, 0});
    hole->SetSizeDelta(seen->Size());
    // The anchored position is that of the pivot. A hole 100 wide that starts 30 from the left,
    // with its pivot at 0.5, goes to 30 + 50 = 80.
    hole->SetAnchoredPosition(seen->min - GetRect().LocalRect().min + seen->Size() * hole->Pivot());
}

}  // namespace ui
