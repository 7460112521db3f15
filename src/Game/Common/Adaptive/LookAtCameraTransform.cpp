#include "Game/Common/Adaptive/LookAtCameraTransform.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Camera.h"

namespace common {

ENGINE_REGISTER(LookAtCameraTransform)

void LookAtCameraTransform::FaceCameraIf(bool isWanted) {
    if (const auto camera = engine::Camera::Main(); camera && isWanted) {
        GetTransform().LookAt(camera->GetTransform().Position());
    }
}

}  // namespace common
