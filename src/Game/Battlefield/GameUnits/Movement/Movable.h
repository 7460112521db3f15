#pragma once

#include <optional>

#include "Engine/Scene/Component.h"

namespace battlefield {

/// A unit's way of walking to a point. While it is switched off it neither walks nor can be moved.
class Movable : public engine::Component {
public:
    /// Only stores the point; `MoveToTarget` sets off.
    virtual void SetTargetPosition(engine::Vec3 position) = 0;
    virtual void MoveToTarget() = 0;
    virtual void Stop() = 0;
    virtual void SetSpeed(float newSpeed) = 0;
    /// Strictly nearer to the target than `distanceOffset`.
    virtual bool IsTargetReached(float distanceOffset) const = 0;
    virtual bool Warp(engine::Vec3 position) = 0;
    virtual void Move(engine::Vec3 offset) = 0;
    /// These two switch the walking, not the component.
    virtual void SetEnabled(bool isEnabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual std::optional<engine::Vec3> GetTargetPosition() const = 0;

    /// Turns to face the target, over half a second.
    void RotateToTarget();
    void StopRotate() { _rotationAnimation.Stop(); }

private:
    void WhenDisabled() override { StopRotate(); }

    engine::RoutineHandle _rotationAnimation;
};

}  // namespace battlefield
