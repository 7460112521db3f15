/*
 * Derives the camera's axes and pixel scale once, so that mapping to and from the screen takes
 * only dot products and sums.
 */
#include "Engine/Render/Projection.h"

#include <algorithm>

namespace engine {

// A screen 720 high with an orthographic size of 5 gives 72 pixels per unit.
Projection::Projection(Vec3 position, Quat rotation, float orthographicSize, Vec2 screenSize)
    : _position(position),
      _right(rotation * Vec3{1, 0, 0}),
      _up(rotation * Vec3{0, 1, 0}),
      _forward(rotation * Vec3{0, 0, 1}),
      _ahead(-_right.z, 0, _right.x),
      _centre(screenSize / 2.f),
      _pixelsPerUnit(std::max(screenSize.y, 1.f) / (2 * std::max(orthographicSize, 1e-3f))) {}

Vec3 Projection::ToWorld(Vec2 screen, float distance) const {
    const Vec2 offset = (screen - _centre) / _pixelsPerUnit;
    return _position + _right * offset.x + _up * offset.y + _forward * distance;
}

}  // namespace engine
