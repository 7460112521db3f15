#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Scene/Component.h"

namespace engine {
class Camera;
}

namespace common {

/// Keeps its object turned towards the main camera, the one found when it starts.
class LookAtCameraTransform final : public engine::Component {
private:
    void FirstUpdate() override;
    void LateUpdate() override { FaceCameraIf(lookEveryFrame); }
    void FaceCameraIf(bool isWanted);

    bool lookOnStart = true;
    bool lookEveryFrame = true;
    engine::Ref<engine::Camera> _camera;

    ENGINE_FIELDS(LookAtCameraTransform, lookOnStart, lookEveryFrame)
};

}  // namespace common
