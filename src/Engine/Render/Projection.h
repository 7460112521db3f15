#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Affine2.h"

namespace engine {

/// A camera's view at one moment: maps the world to screen pixels, with y up.
class Projection {
public:
    Projection(Vec3 position, Quat rotation, float orthographicSize, Vec2 screenSize);

    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vec3 Forward() const { return _forward; }

    Vec2 ToScreen(Vec3 world) const { return _centre + DirectionToScreen(world - _position); }

    Vec2 DirectionToScreen(Vec3 direction) const {
        return Vec2{glm::dot(direction, _right), glm::dot(direction, _up)} * _pixelsPerUnit;
    }

    /// The point `distance` in front of the camera.
    Vec3 ToWorld(Vec2 screen, float distance) const;

    /// How far up the field a point stands, whatever its height. Greater depths are drawn first.
    float Depth(Vec3 world) const { return glm::dot(world, _ahead); }

    /// Places world units at `world`, facing the camera.
    Affine2 Upright(Vec3 world) const { return {{_pixelsPerUnit, 0}, {0, _pixelsPerUnit}, ToScreen(world)}; }

    /// Places a plane through `world` whose x and y run along the given world vectors.
    Affine2 Plane(Vec3 world, Vec3 x = {1, 0, 0}, Vec3 y = {0, 0, 1}) const {
        return {DirectionToScreen(x), DirectionToScreen(y), ToScreen(world)};
    }

private:
    Vec3 _position;
    Vec3 _right;
    Vec3 _up;
    Vec3 _forward;
    Vec3 _ahead;
    Vec2 _centre;
    float _pixelsPerUnit;
};

}  // namespace engine
