#pragma once

#include "Engine/Core/Color.h"
#include "Game/Common/Adaptive/SquareInSquareFitCalculations.h"

namespace common {

/// Draws a square into the world for a while, for a developer to see.
class SquareGizmos {
public:
    static void DrawGizmoCenter(const ISquarePositions& square, engine::Color color, float duration);
    static void DrawDebugGizmoLinesCenter(const ISquarePositions& square, engine::Color color,
                                          float duration);
};

}  // namespace common
