#pragma once

#include <optional>

#include "Engine/Physics/Ray.h"

namespace engine {

/// A box along the world's axes.
struct Bounds {
    /// The stretch of a ray that lies inside, as distances from its origin. They may be negative.
    struct Crossing {
        float enter;
        float leave;
    };

    Vec3 min{0};
    Vec3 max{0};

    static Bounds Around(Vec3 center, Vec3 extents) { return {center - extents, center + extents}; }

    Vec3 Center() const { return (min + max) * 0.5f; }
    /// Half the size.
    Vec3 Extents() const { return (max - min) * 0.5f; }

    Bounds Including(const Bounds& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }
    Bounds Expanded(float margin) const { return {min - margin, max + margin}; }

    bool Intersects(const Bounds& other) const {
        return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
    }

    /// Nothing when the ray misses, or when the box lies wholly behind it.
    std::optional<Crossing> Cross(const Ray& ray) const;
};

}  // namespace engine
