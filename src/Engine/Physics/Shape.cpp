/*
 * Gives capsules, boxes and cones the same set of free functions, from which the methods of
 * `Shape` pick by the form held. Some serve queries: bounds, closest points and ray entry. The
 * rest describe shapes in motion: support points, blending between two poses and the amount of
 * deformation. A capsule is a segment with a radius round it: `SupportOf` and `CoreEnds` give
 * points of the bare segment, and `Margin` gives the radius that callers must add.
 */
#include "Engine/Physics/Shape.h"

#include <algorithm>
#include <cmath>

#include "Engine/Physics/Segment.h"
#include "Engine/Physics/Sweep.h"

namespace engine {
namespace {

using Capsule = Shape::Capsule;
using Box = Shape::Box;
using Cone = Shape::Cone;

// Compared with squared lengths, so it stands for a length of 1e-6.
constexpr float Tiny = 1e-12f;

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    const float lengthSquared = glm::dot(vector, vector);
    // Vectors too short to have a dependable direction give the fallback instead of a division by
    // almost zero.
    return lengthSquared > Tiny ? vector / std::sqrt(lengthSquared) : fallback;
}

/// The part of a vector that is square to a unit axis.
Vec3 Across(Vec3 vector, Vec3 axis) {
    return vector - axis * glm::dot(vector, axis);
}

/// When a point at `start` moving by `pace` first comes within `radius` of the origin; negative if in the
/// past.
std::optional<float> EnterRadius(Vec3 start, Vec3 pace, float radius) {
    const float paceSquared = glm::dot(pace, pace);
    // A point at rest never enters, even if it is within the radius already.
    if (paceSquared < Tiny) {
        return std::nullopt;
    }
    // Finds the nearest approach, then steps back to the surface. From (-5, 3, 0) at pace (1, 0,
    // 0) with radius 5, the nearest time is 5, the depth 25 - 9 = 16, and the entry 5 - 4 = 1.
    const float nearestTime = -glm::dot(start, pace) / paceSquared;
    const Vec3 nearest = start + pace * nearestTime;
    const float depth = radius * radius - glm::dot(nearest, nearest);
    if (depth < 0) {
        return std::nullopt;
    }
    return nearestTime - std::sqrt(depth / paceSquared);
}

// Capsules

Vec3 AnchorOf(const Capsule& capsule) {
    return capsule.center;
}

Bounds BoundsOf(const Capsule& capsule) {
    return Bounds::Around(capsule.center, glm::abs(capsule.halfSegment) + capsule.radius);
}

Vec3 ClosestOn(const Capsule& capsule, Vec3 point) {
    const Vec3 core =
        ClosestOnSegment(capsule.center - capsule.halfSegment, capsule.center + capsule.halfSegment, point);
    const float distance = glm::distance(core, point);
    // A point inside comes back unchanged. Outside, the distance exceeds the radius, so the
    // division is sound for any radius from 0 up.
    return distance <= capsule.radius ? point : core + (point - core) * (capsule.radius / distance);
}

Vec3 SupportOf(const Capsule& capsule, Vec3 direction) {
    // `copysign` never yields 0, so the answer is an end of the segment even for a direction
    // square to it.
    return capsule.center +
           capsule.halfSegment * std::copysign(1.f, glm::dot(capsule.halfSegment, direction));
}

std::optional<float> Enter(const Capsule& capsule, const Ray& ray, float) {
    const Vec3 start = ray.origin - capsule.center;
    const float halfLength = glm::length(capsule.halfSegment);
    // A segment this short has no usable axis, so the capsule counts as a ball.
    if (halfLength * halfLength < Tiny) {
        return EnterRadius(start, ray.direction, capsule.radius);
    }
    // The ray enters the endless tube round the segment either on the capsule's side or beyond one of its
    // caps.
    const Vec3 axis = capsule.halfSegment / halfLength;
    const Vec3 paceAcross = Across(ray.direction, axis);
    // For a ray along the axis, which never enters the tube from outside, this picks the cap that
    // it meets first: going up, `along` is negative and means the lower one.
    float along = -glm::dot(ray.direction, axis);
    if (glm::dot(paceAcross, paceAcross) >= Tiny) {
        const std::optional<float> tube = EnterRadius(Across(start, axis), paceAcross, capsule.radius);
        if (!tube) {
            // The whole capsule lies within the tube, so a ray that misses the tube misses the
            // capsule.
            return std::nullopt;
        }
        // Where on the axis the ray enters the tube. Within the segment that is the capsule's
        // side; past an end, only the cap at that end can be met first.
        along = glm::dot(start + ray.direction * *tube, axis);
        if (std::abs(along) <= halfLength) {
            return tube;
        }
    }
    return EnterRadius(start - capsule.halfSegment * std::copysign(1.f, along), ray.direction,
                       capsule.radius);
}

Capsule Blend(const Capsule& from, const Capsule& to, float t) {
    return {glm::mix(from.center, to.center, t), glm::mix(from.halfSegment, to.halfSegment, t),
            std::lerp(from.radius, to.radius, t)};
}

float Deformation(const Capsule& from, const Capsule& to) {
    // The most that a point can shift against the centre between the two poses: the move of a
    // segment's end plus the change in radius.
    return glm::distance(from.halfSegment, to.halfSegment) + std::abs(from.radius - to.radius);
}

// Boxes

Vec3 ToLocal(const Box& box, Vec3 v) {
    // The box's forward becomes the local z axis: with forward (1, 0, 0), the vector (1, 0, 0)
    // turns into (0, 0, 1). `ToWorld` undoes this only if forward has unit length.
    return {v.x * box.forward.z - v.z * box.forward.x, v.y, v.x * box.forward.x + v.z * box.forward.z};
}

Vec3 ToWorld(const Box& box, Vec3 v) {
    return {v.x * box.forward.z + v.z * box.forward.x, v.y, v.z * box.forward.z - v.x * box.forward.x};
}

Vec3 AnchorOf(const Box& box) {
    return box.center;
}

Bounds BoundsOf(const Box& box) {
    // The box is upright and symmetric, so two neighbouring corners, without their signs, give the
    // reach of all eight.
    const Vec3 diagonal = ToWorld(box, box.extents);
    const Vec3 otherDiagonal = ToWorld(box, box.extents * Vec3(-1, 1, 1));
    return Bounds::Around(box.center, glm::max(glm::abs(diagonal), glm::abs(otherDiagonal)));
}

Vec3 ClosestOn(const Box& box, Vec3 point) {
    const Vec3 local = ToLocal(box, point - box.center);
    const Vec3 clamped = glm::clamp(local, -box.extents, box.extents);
    // Returning the point itself avoids the rounding of a turn there and back, so a point inside
    // compares equal to its closest point.
    return clamped == local ? point : box.center + ToWorld(box, clamped);
}

Vec3 SupportOf(const Box& box, Vec3 direction) {
    // A component of 0 gives a sign of 0 and thus the middle of an edge or face, which is as far
    // along the direction as its corners.
    return box.center + ToWorld(box, box.extents * glm::sign(ToLocal(box, direction)));
}

std::optional<float> Enter(const Box& box, const Ray& ray, float) {
    // Turning keeps lengths, so distances along the local ray hold in the world too.
    const Ray local{ToLocal(box, ray.origin - box.center), ToLocal(box, ray.direction)};
    const auto crossing = Bounds{-box.extents, box.extents}.Cross(local);
    // Negative when the ray starts inside, which `Shape::Raycast` turns into a miss.
    return crossing ? std::optional(crossing->enter) : std::nullopt;
}

Box Blend(const Box& from, const Box& to, float t) {
    return {glm::mix(from.center, to.center, t), glm::mix(from.extents, to.extents, t),
            UnitOr(glm::mix(from.forward, to.forward, t), to.forward)};
}

float Deformation(const Box& from, const Box& to) {
    // The turn moves a corner by at most the change in forward times the corner's distance from
    // the centre; the change in size adds to that.
    return glm::distance(from.forward, to.forward) * glm::length(to.extents) +
           glm::distance(from.extents, to.extents);
}

// Cones

Vec3 AnchorOf(const Cone& cone) {
    return cone.apex;
}

Bounds BoundsOf(const Cone& cone) {
    // The base disc's reach along each world axis: upright with radius 2, it is (2, 0, 2).
    // Rounding can push a squared component past 1, and the `max` keeps the root from becoming
    // NaN.
    const Vec3 rim = glm::sqrt(glm::max(1.f - cone.axis * cone.axis, 0.f)) * cone.baseRadius;
    return Bounds::Around(cone.apex + cone.axis * cone.length, rim).Including({cone.apex, cone.apex});
}

Vec3 ClosestOn(const Cone& cone, Vec3 point) {
    // In the plane through the axis and the point, the cone is a triangle: x runs along the axis, y away from
    // it.
    const Vec3 across = Across(point - cone.apex, cone.axis);
    const Vec2 flat(glm::dot(point - cone.apex, cone.axis), glm::length(across));
    const Vec2 rim(cone.length, cone.baseRadius);
    // The last test asks whether the point is under the slanted side, without dividing. With
    // length 4 and base radius 2, the point (2, 1) gives 4 <= 4 and lies just on it.
    if (flat.x >= 0 && flat.x <= rim.x && flat.y <= rim.y && flat.y * rim.x <= flat.x * rim.y) {
        return point;
    }
    const Vec2 onSide = ClosestOnSegment(Vec2(0), rim, flat);
    // `flat.y` is a length and so never negative; only the rim needs a limit.
    const Vec2 onBase(rim.x, std::min(flat.y, rim.y));
    const Vec2 closest = glm::distance(flat, onSide) < glm::distance(flat, onBase) ? onSide : onBase;
    // A point on the axis has no outward direction. The zero fallback loses nothing, as the
    // closest point found for it is the apex or the base's centre.
    return cone.apex + cone.axis * closest.x + UnitOr(across, Vec3(0)) * closest.y;
}

Vec3 SupportOf(const Cone& cone, Vec3 direction) {
    // Projected twice: for a direction along the axis, the first result is rounding noise pointing anywhere.
    const Vec3 outward = Across(UnitOr(Across(direction, cone.axis), Vec3(0)), cone.axis);
    const Vec3 toRim = cone.axis * cone.length + outward * cone.baseRadius;
    // The farthest point is the apex or on the rim, and the rim wins if it lies ahead of the apex.
    // Straight along the axis, `outward` is zero and the base's centre stands for the whole base.
    return glm::dot(toRim, direction) > 0 ? cone.apex + toRim : cone.apex;
}

std::optional<float> Enter(const Cone& cone, const Ray& ray, float maxDistance) {
    // `maxDistance` may be infinite, so the bounds supply a finite end for the way. The margin
    // puts that end a little beyond the cone.
    const auto crossing = BoundsOf(cone).Expanded(0.01f).Cross(ray);
    // A start inside is ruled out here, by the rule that a point inside is its own closest point.
    if (!crossing || ClosestOn(cone, ray.origin) == ray.origin) {
        return std::nullopt;
    }
    const float reach = std::min(maxDistance, crossing->leave);
    // Treats the ray as a ball of no radius travelling `reach`, and gets the time as a fraction of
    // that way: 0.25 of a reach of 8 is a distance of 2.
    const auto time = TimeOfArrival(Shape::Sphere(ray.At(reach), 0), ray.direction * reach, cone);
    return time ? std::optional(*time * reach) : std::nullopt;
}

Cone Blend(const Cone& from, const Cone& to, float t) {
    // Opposite axes cancel out halfway and leave no direction, so the later one steps in.
    return {glm::mix(from.apex, to.apex, t), UnitOr(glm::mix(from.axis, to.axis, t), to.axis),
            std::lerp(from.length, to.length, t), std::lerp(from.baseRadius, to.baseRadius, t)};
}

float Deformation(const Cone& from, const Cone& to) {
    const Vec2 rim(to.length, to.baseRadius);
    // As for boxes, but measured from the apex, with the rim as the farthest point.
    return glm::distance(from.axis, to.axis) * glm::length(rim) +
           glm::distance(Vec2(from.length, from.baseRadius), rim);
}

}  // namespace

Vec3 Shape::Anchor() const {
    return std::visit([](const auto& form) { return AnchorOf(form); }, _form);
}

Bounds Shape::GetBounds() const {
    return std::visit([](const auto& form) { return BoundsOf(form); }, _form);
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    return std::visit([&](const auto& form) { return ClosestOn(form, point); }, _form);
}

std::optional<float> Shape::Raycast(const Ray& ray, float maxDistance) const {
    const auto distance = std::visit([&](const auto& form) { return Enter(form, ray, maxDistance); }, _form);
    // A negative distance means that the ray starts inside the shape or has it behind; both count
    // as misses.
    return distance && *distance >= 0 && *distance <= maxDistance ? distance : std::nullopt;
}

float Shape::Margin() const {
    const Capsule* capsule = AsCapsule();
    return capsule ? capsule->radius : 0;
}

Vec3 Shape::Support(Vec3 direction) const {
    return std::visit([&](const auto& form) { return SupportOf(form, direction); }, _form);
}

std::optional<std::array<Vec3, 2>> Shape::CoreEnds() const {
    const Capsule* capsule = AsCapsule();
    if (!capsule) {
        return std::nullopt;
    }
    // For a ball, both ends are the centre.
    return std::array{capsule->center + capsule->halfSegment, capsule->center - capsule->halfSegment};
}

Shape Shape::BlendedTo(const Shape& later, float t) const {
    // Both shapes must hold the same form, as `std::get` throws otherwise. The same goes for
    // `DeformationTo`.
    return std::visit([&]<class F>(const F& form) { return Shape(Blend(form, std::get<F>(later._form), t)); },
                      _form);
}

float Shape::DeformationTo(const Shape& later) const {
    return std::visit([&]<class F>(const F& form) { return Deformation(form, std::get<F>(later._form)); },
                      _form);
}

}  // namespace engine
