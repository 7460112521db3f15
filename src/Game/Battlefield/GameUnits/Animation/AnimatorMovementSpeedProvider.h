#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"

namespace engine {
class NavigationAgent;
}

namespace battlefield {

class UnitSizer;

enum class MovementType { Agent = 0, TestSetValue = 1 };
ENGINE_ENUM(MovementType, Agent, TestSetValue)

/// Measures how fast a unit walks, as a share of its full speed.
class AnimatorMovementSpeedProvider final : public engine::Component {
public:
    /// Smoothed: each call moves the answer a step towards the measurement.
    float GetCurrentSpeed01();

private:
    void FirstUpdate() override;

    float Measure() const;

    engine::Ref<UnitSizer> unitSizer;
    MovementType movementType = MovementType::Agent;
    engine::Ref<engine::NavigationAgent> agent;
    float testSetValue = 0;
    float speedChangeDamp = 0.2f;  // the share of the gap that a step closes
    float _lastSpeed = 0;
    float _sizeFactor = 1;

    ENGINE_FIELDS(AnimatorMovementSpeedProvider, unitSizer, movementType, agent, testSetValue,
                  speedChangeDamp)
};

}  // namespace battlefield
