#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Transform.h"

namespace common {

/// Four points on the ground. The width runs along x from left to right, the height along z from top to
/// bottom.
class ISquarePositions {
public:
    virtual ~ISquarePositions() = default;

    virtual engine::Vec3 Left() const = 0;
    virtual engine::Vec3 Right() const = 0;
    virtual engine::Vec3 Top() const = 0;
    virtual engine::Vec3 Bottom() const = 0;
};

class SquarePoints final : public ISquarePositions {
public:
    SquarePoints(engine::Vec3 left, engine::Vec3 right, engine::Vec3 top, engine::Vec3 bottom)
        : _left(left), _right(right), _top(top), _bottom(bottom) {}

    engine::Vec3 Left() const override { return _left; }
    engine::Vec3 Right() const override { return _right; }
    engine::Vec3 Top() const override { return _top; }
    engine::Vec3 Bottom() const override { return _bottom; }

private:
    engine::Vec3 _left;
    engine::Vec3 _right;
    engine::Vec3 _top;
    engine::Vec3 _bottom;
};

/// The square that four scene objects mark, wherever they are now.
class SquareTransforms final : public ISquarePositions {
public:
    using Node = engine::Ref<engine::Transform>;

    SquareTransforms(Node left, Node right, Node top, Node bottom)
        : LeftT(left), RightT(right), TopT(top), BottomT(bottom) {}

    engine::Vec3 Left() const override { return LeftT->Position(); }
    engine::Vec3 Right() const override { return RightT->Position(); }
    engine::Vec3 Top() const override { return TopT->Position(); }
    engine::Vec3 Bottom() const override { return BottomT->Position(); }

    Node LeftT;
    Node RightT;
    Node TopT;
    Node BottomT;
};

/// Whether the square fits inside the anchors or covers them.
enum class FitMode { Into = 0, Outer = 1 };
ENGINE_ENUM(FitMode, Into, Outer)

/// Scales and shifts one square against another, keeping its shape.
class SquareInSquareFitCalculations {
public:
    /// An alignment of 0.5 centres the square; 0 and 1 line up the lesser and the greater edges.
    /// Throws for a square without width or height.
    static SquarePoints GetNewSquarePoints(const ISquarePositions& anchors, const ISquarePositions& square,
                                           engine::Vec2 centerAlignment, FitMode fitMode);

    /// Moves the square's four objects to their fitted places.
    static void FitSquare(const ISquarePositions& anchors, const SquareTransforms& square,
                          engine::Vec2 centerAlignment, FitMode fitMode);

    static engine::Vec3 GetSquareCenter(engine::Vec3 left, engine::Vec3 right, engine::Vec3 top,
                                        engine::Vec3 bottom);
};

}  // namespace common
