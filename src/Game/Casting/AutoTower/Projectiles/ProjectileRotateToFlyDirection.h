#pragma once

#include "Engine/Scene/Component.h"

namespace casting {

/// Keeps a projectile facing the way it moves.
class ProjectileRotateToFlyDirection final : public engine::Component {
public:
    void StartRotate();
    void StopRotate() { _rotateRoutine.Stop(); }

private:
    engine::Routine Rotate();

    float rotateSpeed = 0;  // radians a second
    engine::RoutineHandle _rotateRoutine;

    ENGINE_FIELDS(ProjectileRotateToFlyDirection, rotateSpeed)
};

}  // namespace casting
