#pragma once

#include "Engine/Core/Math.h"

namespace casting {

/// The point at the height at which all projectiles cross the field.
inline engine::Vec3 AtFlightHeight(engine::Vec3 point) {
    return {point.x, 1, point.z};
}

}  // namespace casting
