/*
 * Walks an agent in two phases: PlanStride works out the step it wants for itself, then Advance
 * joins that with the neighbours' push and places it. Advance uses the `_area` that PlanStride has
 * just refreshed, so PlanStride must come first. A route is planned only when a stride needs one,
 * and dropped once the destination, the area or a placement from elsewhere makes it stale.
 */
#include "Engine/Navigation/NavigationAgent.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Navigation/Crowd.h"
#include "Engine/Navigation/Ground.h"
#include "Engine/Physics/Collider.h"

namespace engine {
namespace {

constexpr float EscapeSpeed = 6;  // out from under an obstacle, in units per second

}  // namespace

ENGINE_REGISTER(NavigationAgent)

void NavigationAgent::SetDestination(Vec3 destination) {
    if (_destination != destination) {
        _destination = destination;
        _route.reset();
    }
}

bool NavigationAgent::Warp(Vec3 position) {
    if (!IsLive()) {
        return false;
    }
    PlaceAt(Single<Ground>().AreaFor(radius)->Nearest(ToGround(position)));
    // PlaceAt records the new spot as the agent's own, so PlanStride would not notice the jump;
    // the old route has to go here.
    _route.reset();
    _velocity = Vec3(0);
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) {
        collider->SkipSweep();
    }
    return true;
}

void NavigationAgent::Move(Vec3 offset) {
    if (IsLive()) {
        const Vec2 position = ToGround(GetTransform().Position());
        PlaceAt(Single<Ground>().AreaFor(radius)->Slide(position, position + ToGround(offset)));
        _route.reset();
    }
}

void NavigationAgent::WhenEnabled() {
    Single<Crowd>().Add(*this);
}

void NavigationAgent::WhenDisabled() {
    Single<Crowd>().Remove(*this);
    _destination.reset();
    _route.reset();
    _velocity = Vec3(0);
}

Vec2 NavigationAgent::PlanStride(Vec2 position, float seconds) {
    const std::shared_ptr<const WalkableArea>& area = Single<Ground>().AreaFor(radius);
    if (area != _area || position != ToGround(_placedAt)) {
        _area = area;
        _route.reset();
    }
    // Off walkable ground the stride is zero, and Advance leads the agent out instead.
    if (_isStopped || !_destination || speed <= 0 || !_area->Contains(position)) {
        return Vec2(0);
    }
    if (!_route) {
        _route = _area->Plan(position, ToGround(*_destination));
    }
    return MoveTowards(position, _area->NextStop(position, *_route), speed * seconds) - position;
}

void NavigationAgent::Advance(Vec2 position, Vec2 stride, Vec2 push, float seconds) {
    const Vec2 start = _area->Clamp(position);
    // The way out ignores stride and push: a frame of 0.02 seconds covers at most 0.12 units.
    const Vec2 end = _area->Contains(start)
                         ? _area->Slide(start, start + stride + push)
                         : MoveTowards(start, _area->Nearest(start), EscapeSpeed * seconds);
    const bool walks = stride != Vec2(0);
    // A push can add to the walk: at speed 1, covering 0.3 units in 0.1 seconds makes 3 a second,
    // reported as 1.
    _velocity = walks ? FromGround(MoveTowards(Vec2(0), (end - start) / seconds, speed)) : Vec3(0);
    PlaceAt(end);
}

void NavigationAgent::PlaceAt(Vec2 position) {
    Transform& transform = GetTransform();
    if (transform.Position() != FromGround(position)) {
        transform.SetPosition(FromGround(position));
    }
    // Read back, because PlanStride compares exactly and must not take the agent's own placement
    // for someone else's.
    _placedAt = transform.Position();
}

}  // namespace engine
