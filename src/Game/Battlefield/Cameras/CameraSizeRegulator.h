#pragma once

#include "Game/Flow/Initializations/StartupPrecondition.h"

namespace engine {
class Camera;
}  // namespace engine

namespace battlefield {

class MapSquarePoints;

/// The start-up step that sizes and shifts the camera until the whole playfield is on the screen. It does so
/// again whenever the screen changes its shape.
class CameraSizeRegulator final : public flow::StartupPrecondition {
public:
    engine::Routine Setup() override;

    /// The camera keeps its height and its angle.
    void UpdateCameraSize(const MapSquarePoints& points);
    /// For the match's level view.
    void UpdateCameraSize();
    /// For any playfield in the scene.
    void Debug_UpdateCameraSize();

private:
    void Update() override;
    void MoveCameraToMiddlePoint(engine::Vec3 target);

    engine::Ref<engine::Camera> targetCamera;
    float minOrthographicSize = 1;
    float maxOrthographicSize = 40;
    float margin = 1.5f;              // world units at each side
    float verticalCenterPercent = 0;  // the share of any spare height that goes below the playfield
    float horizontalCenterPercent = 0.5f;
    bool drawGizmos = false;
    float _fittedAspect = 0;

    ENGINE_FIELDS(CameraSizeRegulator, targetCamera, minOrthographicSize, maxOrthographicSize, margin,
                  verticalCenterPercent, horizontalCenterPercent, drawGizmos)
};

}  // namespace battlefield
