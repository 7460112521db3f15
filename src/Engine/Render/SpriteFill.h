#pragma once

#include <vector>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Math.h"

namespace engine {

/// The way a partly shown picture grows. The radial ones start at twelve o'clock.
enum class FillDirection { Right, Left, Up, Down, Clockwise, CounterClockwise };
ENGINE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise)

/// Shows only a part of a picture, as bars and cooldown dials do.
struct SpriteFill {
    /// Convex polygons that together cover what is shown of the rectangle `min`..`max`, a part of the whole
    /// picture `wholeMin`..`wholeMax`.
    std::vector<std::vector<Vec2>> Cut(Vec2 min, Vec2 max, Vec2 wholeMin, Vec2 wholeMax) const;

    float amount = 1;
    FillDirection direction = FillDirection::Right;
};

}  // namespace engine
