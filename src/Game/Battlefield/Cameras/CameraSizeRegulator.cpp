/*
 * Fits an orthographic camera to the four points that outline the map. It works out the ground
 * that the view would cover at the map's width, fits that around the map, sets the size from the
 * result and then slides the camera until it looks at the middle. `Setup` does this once, and
 * `Update` repeats it when the aspect changes.
 */
#include "Game/Battlefield/Cameras/CameraSizeRegulator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/World.h"
#include "Game/Battlefield/Cameras/MapSquarePoints.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Common/Adaptive/SquareGizmos.h"

namespace battlefield {

ENGINE_REGISTER(CameraSizeRegulator)

namespace {

constexpr float GizmoSeconds = 5;

/// The patch of ground that the camera shows when its view is as wide as the map.
common::SquarePoints CameraSquare(const engine::Camera& camera, const common::ISquarePositions& map) {
    const engine::Vec3 left = map.Left();
    const engine::Vec3 right = map.Right();
    const engine::Vec3 middle = (left + right) / 2.f;
    const float foreshortening = std::sin(glm::radians(camera.GetTransform().Euler().x));
    // The view's height is its width over the aspect, and a tilted camera stretches it along the
    // ground by 1 / sin(pitch). A map 20 wide at an aspect of 0.5 and a pitch of 30 degrees gives
    // 20 / 0.5 / 0.5 * 0.5 = 40. The pitch must not be 0.
    const float halfDepth = std::abs(left.x - right.x) / camera.Aspect() / foreshortening * 0.5f;
    return {left, right, {middle.x, left.y, middle.z + halfDepth}, {middle.x, right.y, middle.z - halfDepth}};
}

}  // namespace

engine::Routine CameraSizeRegulator::Setup() {
    UpdateCameraSize();
    // Comes after the first fit, since `Update` leaves the camera alone until the step is
    // complete.
    Complete();
    co_return;
}

void CameraSizeRegulator::Update() {
    // An exact comparison is enough, because `_fittedAspect` is a stored copy of the same value.
    if (IsComplete() && targetCamera->Aspect() != _fittedAspect) {
        UpdateCameraSize();
    }
}

void CameraSizeRegulator::UpdateCameraSize() {
    UpdateCameraSize(*boot::CoreGameContext::Instance()->LevelViewLinks()->MapSquarePoints());
}

void CameraSizeRegulator::Debug_UpdateCameraSize() {
    UpdateCameraSize(*engine::FindInScene<MapSquarePoints>());
}

void CameraSizeRegulator::UpdateCameraSize(const MapSquarePoints& points) {
    using Fit = common::SquareInSquareFitCalculations;
    const common::SquareTransforms map = points.GetSquarePositions();
    const common::SquarePoints shown =
        Fit::GetNewSquarePoints(map, CameraSquare(*targetCamera, map),
                                {horizontalCenterPercent, verticalCenterPercent}, common::FitMode::Outer);

    _fittedAspect = targetCamera->Aspect();
    const float halfWidth = glm::distance(shown.Left(), shown.Right()) / 2 + margin;
    // The orthographic size is half the view's height. A width of 20 with a margin of 1.5 gives
    // 11.5, and at an aspect of 0.5 a size of 23. Where the upper limit cuts in, less than the
    // wanted width is seen.
    targetCamera->SetOrthographicSize(
        std::clamp(halfWidth / _fittedAspect, minOrthographicSize, maxOrthographicSize));
    MoveCameraToMiddlePoint(Fit::GetSquareCenter(shown.Left(), shown.Right(), shown.Top(), shown.Bottom()));

    if (drawGizmos) {
        common::SquareGizmos::DrawDebugGizmoLinesCenter(map, {1, 1, 1, 1}, GizmoSeconds);
        common::SquareGizmos::DrawDebugGizmoLinesCenter(shown, {0, 1, 0, 1}, GizmoSeconds);
    }
}

void CameraSizeRegulator::MoveCameraToMiddlePoint(engine::Vec3 target) {
    engine::Transform& camera = targetCamera->GetTransform();
    const engine::Vec3 forward = camera.Forward();
    // How far along its view the camera meets the ground, which is taken to lie at y = 0. From a
    // height of 10 with a `forward.y` of -0.5 that is 20. A level or upward view gives 0 or less,
    // and the camera then stays where it is, with its new size.
    const float distance = forward.y == 0 ? 0 : -camera.Position().y / forward.y;
    if (distance <= 0) {
        engine::Log::Error("MoveCameraToMiddlePoint : No hits");
        return;
    }
    const engine::Vec3 seen = camera.Position() + forward * distance;
    camera.Translate({target.x - seen.x, 0, target.z - seen.z});
}

}  // namespace battlefield
