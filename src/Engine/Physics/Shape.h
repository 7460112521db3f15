#pragma once

#include <array>
#include <optional>
#include <variant>

#include "Engine/Physics/Bounds.h"

namespace engine {

/// A solid convex volume placed in the world: the geometry behind a collider.
class Shape {
public:
    /// Everything within `radius` of a segment. A sphere is a capsule whose ends coincide.
    struct Capsule {
        Vec3 center{0};
        Vec3 halfSegment{0};
        float radius = 0;
    };

    /// An upright box.
    struct Box {
        Vec3 center{0};
        Vec3 extents{0};
        Vec3 forward{0, 0, 1};  // level, of unit length
    };

    /// A cone with a flat base.
    struct Cone {
        Vec3 apex{0};
        Vec3 axis{0, 0, 1};  // of unit length
        float length = 0;
        float baseRadius = 0;
    };

    Shape() : _form(Capsule{}) {}
    Shape(const Capsule& capsule) : _form(capsule) {}
    Shape(const Box& box) : _form(box) {}
    Shape(const Cone& cone) : _form(cone) {}
    static Shape Sphere(Vec3 center, float radius) { return Capsule{center, Vec3(0), radius}; }

    /// The centre, or a cone's apex.
    Vec3 Anchor() const;
    Bounds GetBounds() const;

    /// A point inside the shape is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;

    /// How far a ray of unit direction goes before it enters. A ray that starts inside does not hit.
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const;

    /// The capsule or sphere that this shape is; null for the other kinds.
    const Capsule* AsCapsule() const { return std::get_if<Capsule>(&_form); }

    /// The shape is a core padded by this margin, which only capsules have.
    float Margin() const;
    /// The point of the core that lies farthest in a direction.
    Vec3 Support(Vec3 direction) const;
    /// The ends of a capsule's core, just as `Support` gives them; nothing for the other shapes.
    std::optional<std::array<Vec3, 2>> CoreEnds() const;

    /// This shape, a fraction `t` of the way to another pose of itself.
    Shape BlendedTo(const Shape& later, float t) const;
    /// The farthest that any point moves on the way to another pose, by turning and growing alone.
    float DeformationTo(const Shape& later) const;

private:
    std::variant<Capsule, Box, Cone> _form;
};

}  // namespace engine
