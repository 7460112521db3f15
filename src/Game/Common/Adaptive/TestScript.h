#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common/Adaptive/SquareInSquareFitCalculations.h"

namespace common {

/// Tries out the fit of one square to another in a developer scene.
class TestScript final : public engine::Component {
public:
    void FitSquare();

private:
    SquareTransforms::Node left, right, top, bottom;
    SquareTransforms::Node leftAnchor, rightAnchor, topAnchor, bottomAnchor;
    float horizontalCenterPercent = 0.5f;
    float verticalCenterPercent = 0.5f;
    FitMode fitMode = FitMode::Into;
    bool needDrawGizmos = false;  // shows both squares for a while after a fit

    ENGINE_FIELDS(TestScript, left, right, top, bottom, leftAnchor, rightAnchor, topAnchor, bottomAnchor,
                  horizontalCenterPercent, verticalCenterPercent, fitMode, needDrawGizmos)
};

}  // namespace common
