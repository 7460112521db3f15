/*
 * Builds two squares from scene nodes, fits one to the other with the chosen centre percentages
 * and mode, and can then draw both. The squares are built anew on each call, from whatever nodes
 * the fields hold at that time.
 */
#include "Game/Common/Adaptive/TestScript.h"

#include "Engine/Assets/Register.h"
#include "Game/Common/Adaptive/SquareGizmos.h"

namespace common {

ENGINE_REGISTER(TestScript, &TestScript::FitSquare)

namespace {

void Draw(const ISquarePositions& square, engine::Color color) {
    constexpr float Seconds = 10;
    SquareGizmos::DrawGizmoCenter(square, color, Seconds);
    SquareGizmos::DrawDebugGizmoLinesCenter(square, color, Seconds);
}

}  // namespace

void TestScript::FitSquare() {
    const SquareTransforms anchors(leftAnchor, rightAnchor, topAnchor, bottomAnchor);
    const SquareTransforms square(left, right, top, bottom);
    SquareInSquareFitCalculations::FitSquare(anchors, square,
                                             {horizontalCenterPercent, verticalCenterPercent}, fitMode);
    // Drawing comes after the fit, so the gizmos show its outcome.
    if (needDrawGizmos) {
        Draw(anchors, engine::White);
        Draw(square, {0, 1, 0, 1});
    }
}

}  // namespace common
