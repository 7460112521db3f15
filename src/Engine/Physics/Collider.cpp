/*
 * Links each collider to the shared `ColliderSet` and works out its shape in the world. Enabling
 * takes a slot there, and moves, component changes and skipped sweeps are passed on under that
 * slot until disabling gives it back. `GetShape` reads the transform afresh at each call, so it
 * needs no slot.
 */
#include "Engine/Physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Physics/ColliderSet.h"
#include "Engine/Physics/ContactTracker.h"

namespace engine {

ENGINE_REGISTER(SphereCollider)
ENGINE_REGISTER(CapsuleCollider)
ENGINE_REGISTER(BoxCollider)
ENGINE_REGISTER(ConeCollider)

void Collider::SkipSweep() {
    if (_slot) {
        Single<ColliderSet>().SkipSweep(*_slot);
    }
}

void Collider::WhenEnabled() {
    Single<ContactTracker>();  // it joins the frame when first asked for
    GetTransform().WatchMoves(*this);
    _slot = Single<ColliderSet>().Add(*this);
}

void Collider::WhenDisabled() {
    // The slot is forgotten as it is given back, so a late notice cannot mark a collider that has
    // since taken it over.
    if (const std::optional<int> slot = std::exchange(_slot, std::nullopt)) {
        Single<ColliderSet>().Remove(*slot);
    }
}

void Collider::WhenComponentsChanged() {
    if (_slot) {
        Single<ColliderSet>().NoteComponentsChanged(*_slot);
    }
}

void Collider::WhenMoved() {
    if (_slot) {
        Single<ColliderSet>().NoteChange(*_slot);
    }
}

Shape SphereCollider::GetShape() const {
    // A mirrored object has negative scales, hence the absolute values: radius 0.5 at scale (1,
    // -3, 2) gives 1.5.
    const Vec3 radii = glm::abs(GetTransform().Scale() * radius);
    return Shape::Sphere(WorldCenter(), std::max({radii.x, radii.y, radii.z}));
}

Shape CapsuleCollider::GetShape() const {
    const Transform& transform = GetTransform();
    const Vec3 scale = glm::abs(transform.Scale());
    const int along = static_cast<int>(axis);
    // The two axes square to the capsule's: for Y, which is 1, they are 2 and 0.
    const float worldRadius = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vec3 halfSegment(0);
    // Height 2 and radius 0.5 leave a half segment of 0.5. Height 0.5 would give -0.25, which
    // becomes 0, a ball.
    halfSegment[along] = std::max(height * scale[along] / 2 - worldRadius, 0.f);
    return Shape::Capsule{WorldCenter(), transform.Rotation() * halfSegment, worldRadius};
}

Shape BoxCollider::GetShape() const {
    const Transform& transform = GetTransform();
    // The box code in `Shape.cpp` takes x and z of this direction as the sine and cosine of the
    // yaw, so it must be level and of unit length.
    Vec3 forward = Normalized(Flat(transform.Forward()));
    if (forward == Vec3(0)) {
        // The object faces straight up or down, so its right side is level.
        forward = glm::cross(transform.Rotation() * Right, Up);
    }
    return Shape::Box{WorldCenter(), glm::abs(transform.Scale() * size) / 2.f, forward};
}

Shape ConeCollider::GetShape() const {
    constexpr float WidestHalfAngle = 89;
    const Transform& transform = GetTransform();
    const Vec3 reach = glm::abs(transform.Scale() * distance);
    // The tangent grows without limit towards 90 degrees, so the angle stops short of it. At 30
    // degrees the base radius is about 0.58 of the distance.
    const float slope = std::tan(Clamp(halfAngle, 0, WidestHalfAngle) * DegreesToRadians);
    return Shape::Cone{WorldCenter(), transform.Forward(), reach.z, std::max(reach.x, reach.y) * slope};
}

}  // namespace engine
