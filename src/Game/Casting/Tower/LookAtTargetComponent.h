#pragma once

#include "Engine/Scene/Component.h"

namespace casting {

/// Turns the mage towards a target, until told to stop or the target is gone.
class LookAtTargetComponent final : public engine::Component {
public:
    /// In place of any target before. An error is logged.
    void StartLookAtTarget(engine::Ref<engine::Transform> target);
    void StopLooking();

private:
    engine::Routine Look();

    engine::Ref<engine::Transform> lookObject;
    float rotationSpeed = 5;
    engine::Ref<engine::Transform> _targetTransform;
    engine::RoutineHandle _lookRoutine;

    ENGINE_FIELDS(LookAtTargetComponent, lookObject, rotationSpeed)
};

}  // namespace casting
