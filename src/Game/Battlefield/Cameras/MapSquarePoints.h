#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common/Adaptive/SquareInSquareFitCalculations.h"

namespace battlefield {

/// Four points on the ground that outline the playfield, which the camera must show.
class MapSquarePoints final : public engine::Component {
public:
    engine::Ref<engine::Transform> LeftPoint() const { return leftPoint; }
    engine::Ref<engine::Transform> RightPoint() const { return rightPoint; }
    engine::Ref<engine::Transform> TopPoint() const { return topPoint; }
    engine::Ref<engine::Transform> BottomPoint() const { return bottomPoint; }

    common::SquareTransforms GetSquarePositions() const {
        return {leftPoint, rightPoint, topPoint, bottomPoint};
    }

    /// Puts the side points this far from the middle.
    void Debug_ChangeWidthValue(float width);
    /// Shifts the far and the near point along z.
    void Debug_ChangeTopBottomValue(float top, float bottom);

private:
    engine::Ref<engine::Transform> leftPoint;
    engine::Ref<engine::Transform> rightPoint;
    engine::Ref<engine::Transform> topPoint;
    engine::Ref<engine::Transform> bottomPoint;

    ENGINE_FIELDS(MapSquarePoints, leftPoint, rightPoint, topPoint, bottomPoint)
};

}  // namespace battlefield
