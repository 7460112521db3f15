/*
 * Fits one square against another, both given by a point on each edge. GetNewSquarePoints derives
 * a single scale and a single shift from the sizes and centres of the two and applies them to each
 * point. FitSquare then writes the results back to the scene objects.
 */
#include "Game/Common/Adaptive/SquareInSquareFitCalculations.h"

#include <algorithm>

#include "Engine/Core/Errors.h"

namespace common {

namespace {

engine::Vec2 SizeOf(const ISquarePositions& square) {
    // The absolute value makes the size the same whichever way the edges run along their axes.
    return glm::abs(engine::Vec2(square.Left().x - square.Right().x, square.Top().z - square.Bottom().z));
}

engine::Vec3 CenterOf(const ISquarePositions& square) {
    return SquareInSquareFitCalculations::GetSquareCenter(square.Left(), square.Right(), square.Top(),
                                                          square.Bottom());
}

}  // namespace

SquarePoints SquareInSquareFitCalculations::GetNewSquarePoints(const ISquarePositions& anchors,
                                                               const ISquarePositions& square,
                                                               engine::Vec2 centerAlignment,
                                                               FitMode fitMode) {
    const engine::Vec2 size = SizeOf(square);
    // Checked ahead of the division by this size just below.
    if (size.x == 0 || size.y == 0) {
        throw engine::ArgumentError("square", "The square has no area.");
    }
    const engine::Vec2 ratio = SizeOf(anchors) / size;
    // Anchors of 10 by 6 and a square of 4 by 4 give ratios of 2.5 and 1.5. Into takes 1.5 and
    // makes the square 6 by 6; Outer takes 2.5 and makes it 10 by 10.
    const float scale = fitMode == FitMode::Into ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    // In that example Into leaves 4 units free in x, so an alignment of 1 moves the centre by 0.5
    // * 4 = 2, up to the greater edge. With Outer the difference is zero or negative, and the
    // alignment chooses which side sticks out.
    const engine::Vec2 slack = (centerAlignment - 0.5f) * (SizeOf(anchors) - size * scale);
    const engine::Vec3 shift = CenterOf(anchors) + engine::Vec3(slack.x, 0, slack.y) - CenterOf(square);
    const auto place = [&](engine::Vec3 point, engine::Vec3 opposite) {
        // Scales each point about the middle between it and its opposite. The blend must be
        // unclamped, since a scale above 1 lands beyond the point itself.
        return engine::LerpUnclamped((point + opposite) * 0.5f, point, scale) + shift;
    };
    return {place(square.Left(), square.Right()), place(square.Right(), square.Left()),
            place(square.Top(), square.Bottom()), place(square.Bottom(), square.Top())};
}

void SquareInSquareFitCalculations::FitSquare(const ISquarePositions& anchors, const SquareTransforms& square,
                                              engine::Vec2 centerAlignment, FitMode fitMode) {
    // All four points are worked out before any object moves, because the square reads live
    // positions.
    const SquarePoints fitted = GetNewSquarePoints(anchors, square, centerAlignment, fitMode);
    square.LeftT->SetPosition(fitted.Left());
    square.RightT->SetPosition(fitted.Right());
    square.TopT->SetPosition(fitted.Top());
    square.BottomT->SetPosition(fitted.Bottom());
}

engine::Vec3 SquareInSquareFitCalculations::GetSquareCenter(engine::Vec3 left, engine::Vec3 right,
                                                            engine::Vec3 top, engine::Vec3 bottom) {
    return {(left.x + right.x) / 2, 0, (top.z + bottom.z) / 2};
}

}  // namespace common
