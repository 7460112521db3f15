/*
 * Separates the camera's settings from the way it moves. The component keeps the settings and
 * passes them to a replaceable locomotion before each move. The locomotion isn't among the engine
 * fields, so it has to be set from code.
 */
#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Scene/Component.h"

namespace legacy {

struct CameraLocomotionData {
    float height = 0;
    float distance = 0;
    float angle = 0;
    engine::Vec3 targetOffset;
    // Can be empty, so a locomotion must check it before use.
    engine::OptionalRef<engine::Transform> lookAtPosition;

    ENGINE_FIELDS(CameraLocomotionData, height, distance, angle, targetOffset, lookAtPosition)
};

class ICameraLocomotion {
public:
    virtual ~ICameraLocomotion() = default;

    virtual void SetData(const CameraLocomotionData& data) = 0;
    virtual void Move() = 0;
};

/// The camera of the player at this device. Its move was never written.
class LocalPlayerCameraLocomotion final : public ICameraLocomotion {
public:
    explicit LocalPlayerCameraLocomotion(engine::Ref<engine::Transform> cameraTransform)
        : _cameraTransform(cameraTransform) {}

    // Keeps a copy, so later changes to the component's data arrive only with the next call.
    void SetData(const CameraLocomotionData& data) override { _data = data; }
    void Move() override { throw engine::NotImplementedError(); }

private:
    CameraLocomotionData _data;
    engine::Ref<engine::Transform> _cameraTransform;
};

/// Lets a locomotion move the board's camera, late in each frame.
class CameraBehaviour final : public engine::Component {
public:
    const CameraLocomotionData& Data() const { return data; }
    const std::shared_ptr<ICameraLocomotion>& Locomotion() const { return _locomotion; }
    // Null is accepted and makes LateUpdate do nothing. Ownership is shared, so the caller may
    // keep its own pointer.
    void SetLocomotion(std::shared_ptr<ICameraLocomotion> locomotion) { _locomotion = std::move(locomotion); }

private:
    void LateUpdate() override;

    CameraLocomotionData data;
    std::shared_ptr<ICameraLocomotion> _locomotion;

    ENGINE_FIELDS(CameraBehaviour, data)
};

}  // namespace legacy
