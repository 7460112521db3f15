/*
 * Looks up the main camera once, then turns the object to the camera's position whenever the flag
 * passed in allows it and the camera is there.
 */
#include "Game/Common/Adaptive/LookAtCameraTransform.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Camera.h"

namespace common {

ENGINE_REGISTER(LookAtCameraTransform)

void LookAtCameraTransform::FirstUpdate() {
    _camera = engine::Camera::Main();
    FaceCameraIf(lookOnStart);
}

void LookAtCameraTransform::FaceCameraIf(bool isWanted) {
    if (_camera && isWanted) {
        GetTransform().LookAt(_camera->GetTransform().Position());
    }
}

}  // namespace common
