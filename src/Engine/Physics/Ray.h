#pragma once

#include "Engine/Core/Math.h"

namespace engine {

/// A half-line in the world.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
