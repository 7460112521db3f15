#pragma once

#include <cmath>

#include "Engine/Core/Math.h"

namespace engine {

/// A placement in a plane: where the local x and y axes and the local origin end up.
struct Affine2 {
    static Affine2 Translation(Vec2 offset) { return {.origin = offset}; }
    static Affine2 Scale(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}}; }

    /// Counter-clockwise.
    static Affine2 Rotation(float degrees) {
        return Turn({std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))});
    }

    /// The rotation that takes +x to `direction`, or none for a direction too short to tell.
    static Affine2 Turn(Vec2 direction) {
        const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
        if (length < 1e-4f) {
            return {};
        }
        const Vec2 unit = direction / length;
        return {unit, {-unit.y, unit.x}};
    }

    /// An object's z angle and its x and y scale; its pitch and yaw are left out.
    static Affine2 Flatten(Quat q, Vec3 scale) {
        const Affine2 turn = Turn({1 - 2 * (q.x * q.x + q.z * q.z), 2 * (q.x * q.y + q.w * q.z)});
        return {turn.x * scale.x, turn.y * scale.y};
    }

    Vec2 Direction(Vec2 local) const { return x * local.x + y * local.y; }
    Vec2 Point(Vec2 local) const { return origin + Direction(local); }

    /// `inner` first, then this.
    Affine2 operator*(const Affine2& inner) const {
        return {Direction(inner.x), Direction(inner.y), Point(inner.origin)};
    }

    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};
};

}  // namespace engine
