#pragma once

#include "Engine/Scene/Component.h"

namespace common {

/// Keeps its object turned towards the main camera.
class LookAtCameraTransform final : public engine::Component {
private:
    void FirstUpdate() override { FaceCameraIf(lookOnStart); }
    void LateUpdate() override { FaceCameraIf(lookEveryFrame); }
    void FaceCameraIf(bool isWanted);

    bool lookOnStart = true;
    bool lookEveryFrame = true;

    ENGINE_FIELDS(LookAtCameraTransform, lookOnStart, lookEveryFrame)
};

}  // namespace common
