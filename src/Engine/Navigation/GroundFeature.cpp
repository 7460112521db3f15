/*
 * Lists fields and obstacles with the `Ground` while they are enabled. Moving one only drops the
 * built areas; its transform is read when the next area is built.
 */
#include "Engine/Navigation/GroundFeature.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Navigation/Ground.h"

namespace engine {

ENGINE_REGISTER(NavigationField)
ENGINE_REGISTER(NavigationObstacle)

void GroundFeature::WhenMoved() {
    Single<Ground>().NoteChange();
}

void GroundFeature::WhenEnabled() {
    GetTransform().WatchMoves(*this);
    Single<Ground>().Add(*this);
}

void GroundFeature::WhenDisabled() {
    Single<Ground>().Remove(*this);
}

void NavigationField::AddTo(WalkableArea::Layout& layout) const {
    const Vec2 center = ToGround(GetTransform().Position());
    // `abs` keeps `min` below `max` under a mirrored scale: -2 times a size of 10 gives 10 each
    // way.
    const Vec2 extents = glm::abs(ToGround(GetTransform().Scale()) * size) / 2.f;
    layout.min = center - extents;
    layout.max = center + extents;
}

void NavigationObstacle::AddTo(WalkableArea::Layout& layout) const {
    const Vec2 radii = glm::abs(ToGround(GetTransform().Scale()) * radius);
    // Obstacles are circles, so the larger scaled radius counts: 0.5 scaled by 1 and 3 gives 1.5.
    layout.obstacles.push_back({ToGround(GetTransform().Position()), std::max(radii.x, radii.y)});
}

void NavigationObstacle::SetRadius(float value) {
    radius = value;
    WhenMoved();
}

}  // namespace engine
