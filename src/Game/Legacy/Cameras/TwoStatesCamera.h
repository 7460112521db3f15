#pragma once

#include "Engine/Core/Registry.h"
#include "Engine/Scene/Component.h"

namespace engine {
class Camera;
}

namespace legacy {

/// Marks the board's collider.
class BoardClickCatcher final : public engine::Component {};

/// The part of the screen in whose middle the board is shown. The one created last counts.
class ScreenUICenter final : public engine::Component {
public:
    static engine::Ref<ScreenUICenter>& GetInstance() {
        return engine::Single<engine::Ref<ScreenUICenter>>();
    }
    const engine::RectTransform& RectTransform() const { return *rectTransform; }

private:
    void WhenCreated() override { GetInstance() = this; }

    engine::Ref<engine::RectTransform> rectTransform;

    ENGINE_FIELDS(ScreenUICenter, rectTransform)
};

struct CameraState {
    engine::Vec3 cameraPosition;
    engine::Quat cameraRotation;

    ENGINE_FIELDS(CameraState, cameraPosition, cameraRotation)
};

/// A camera with a place behind each team.
class TwoStatesCamera final : public engine::Component {
public:
    void SaveCurrentForWhite() { _white = Current(); }
    void SaveCurrentForBlack() { _black = Current(); }
    void SetCameraForWhite() { Apply(_white); }
    void SetCameraForBlack() { Apply(_black); }

    /// Slides the camera along z until `middlePoint` of the board lies in the middle of the `ScreenUICenter`.
    void MoveCameraToMiddlePoint(engine::Vec3 middlePoint);

private:
    CameraState Current() const;
    void Apply(const CameraState& state);

    engine::Ref<engine::Camera> _camera;
    bool useX = false;  // the axes of a state's position that count
    bool useY = true;
    bool useZ = true;
    CameraState _black;
    CameraState _white;

    ENGINE_FIELDS(TwoStatesCamera, _camera, useX, useY, useZ, _black, _white)
};

}  // namespace legacy
