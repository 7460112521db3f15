/*
 * Keeps the target point itself and leaves the path to a navigation agent; a derived class can
 * change how the unit sets off and halts, while the rest of the walking interface is final.
 */
#pragma once

#include "Game/Battlefield/GameUnits/Movement/Movable.h"

namespace engine {
class NavigationAgent;
}

namespace battlefield {

/// Heads straight for the target with a navigation agent.
class DefaultAiMovable : public Movable {
public:
    void SetTargetPosition(engine::Vec3 position) final { _targetPosition = position; }
    void MoveToTarget() override;
    void Stop() override;
    void SetSpeed(float newSpeed) final;
    bool IsTargetReached(float distanceOffset) const final;
    bool Warp(engine::Vec3 position) final;
    void Move(engine::Vec3 offset) final;
    void SetEnabled(bool isEnabled) final;
    bool IsEnabled() const final;
    std::optional<engine::Vec3> GetTargetPosition() const final { return _targetPosition; }

protected:
    // Protected so that a derived walker can steer it directly.
    engine::Ref<engine::NavigationAgent> agent;

private:
    // Empty until the first SetTargetPosition and not cleared afterwards, so Stop keeps the target
    // for a later MoveToTarget.
    std::optional<engine::Vec3> _targetPosition;

    ENGINE_FIELDS(DefaultAiMovable, agent)
};

}  // namespace battlefield
