/*
 * Aims one camera at the board in two ways. Poses pass through `Current` and `Apply`, where the
 * axis flags decide how much of a saved position is used. `MoveCameraToMiddlePoint` instead
 * measures where the screen area's centre meets the board and shifts the camera by the difference.
 */
#include "Game/Legacy/Cameras/TwoStatesCamera.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"

namespace legacy {

ENGINE_REGISTER(BoardClickCatcher)
ENGINE_REGISTER(ScreenUICenter)
ENGINE_REGISTER(TwoStatesCamera, &TwoStatesCamera::SetCameraForWhite, &TwoStatesCamera::SetCameraForBlack)

void TwoStatesCamera::MoveCameraToMiddlePoint(engine::Vec3 middlePoint) {
    engine::Transform& camera = _camera->GetTransform();
    const engine::Vec3 aim =
        _camera->ScreenToWorldPoint(ScreenUICenter::GetInstance()->RectTransform().WorldRect().Center());
    std::array<engine::RayHit, 10> buffer;
    const auto hits =
        engine::Physics::RaycastAll({{aim.x, aim.y, camera.Position().z}, camera.Forward()}, buffer);
    // Without hits the loop below has nothing to visit, so the camera stays put.
    if (hits.empty()) {
        engine::Log::Error("MoveCameraToMiddlePoint : No hits");
    }
    for (const engine::RayHit& hit : hits) {
        if (hit.collider->Owner().Get<BoardClickCatcher>()) {
            // A hit at z 3 and a middle point at z 5 give a shift of 2.
            camera.Translate({0, 0, middlePoint.z - hit.point.z});
            return;
        }
    }
}

CameraState TwoStatesCamera::Current() const {
    return {_camera->GetTransform().Position(), _camera->GetTransform().Rotation()};
}

void TwoStatesCamera::Apply(const CameraState& state) {
    engine::Transform& camera = _camera->GetTransform();
    // A true flag takes the state's coordinate, a false one keeps the camera's own.
    camera.SetPosition(glm::mix(camera.Position(), state.cameraPosition, glm::bvec3(useX, useY, useZ)));
    camera.SetRotation(state.cameraRotation);
}

}  // namespace legacy
