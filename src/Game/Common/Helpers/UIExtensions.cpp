/*
 * Compares a RectTransform with the screen, whose origin is the bottom left corner, and changes
 * neither. One part works out a corrected position for an element that crosses the padded edges;
 * the other counts visible corners and builds the full visibility test on that count.
 */
#include "Game/Common/Helpers/UIExtensions.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/Camera.h"

namespace common {

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

KeepWithinScreenBoundsResult UIExtensions::KeepWithinScreenBounds(const engine::RectTransform& rect,
                                                                  const ScreenPadding& padding) {
    const Rect allowed{{padding.left, padding.bottom},
                       engine::Screen::Size() - Vec2(padding.right, padding.top)};
    const Rect bounds = rect.WorldRect();
    // Position is where the pivot lies, so the limits are shifted by the element's share on each
    // side of it. With a width of 100, a pivot of 0.5 and an allowed range of 10 to 980, x may run
    // from 60 to 930.
    const Vec2 lowest = allowed.min + bounds.Size() * rect.Pivot();
    const Vec2 highest = allowed.max - bounds.Size() * (1.f - rect.Pivot());
    Vec3 position = rect.Position();
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that already fits keeps its exact position, and z is never touched.
        if (bounds.min[axis] < allowed.min[axis] || bounds.max[axis] > allowed.max[axis]) {
            position[axis] = engine::Clamp(position[axis], lowest[axis], highest[axis]);
        }
    }
    // Both flags come from the bounds before the correction, so they tell which side was crossed
    // even though the returned position no longer crosses it.
    return {position, bounds.max.x > allowed.max.x, bounds.min.x < allowed.min.x};
}

bool UIExtensions::IsActiveInHierarchy(const engine::RectTransform& rect) {
    return rect.Owner().IsActive();
}

int UIExtensions::CountCornersVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera) {
    const Rect screen{{}, engine::Screen::Size()};
    const auto [min, max] = rect.LocalRect();
    int count = 0;
    for (Vec2 corner : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
        const Vec3 world = rect.ToWorld({corner, 0});
        count += screen.Contains(camera ? Vec2(camera->WorldToScreenPoint(world)) : Vec2(world));
    }
    return count;
}

bool UIExtensions::IsFullyVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera) {
    // The screen is a convex rectangle, so four corners inside mean that the whole element is.
    // Being covered by other elements is not considered.
    return IsActiveInHierarchy(rect) && CountCornersVisibleFrom(rect, camera) == 4;
}

}  // namespace common
