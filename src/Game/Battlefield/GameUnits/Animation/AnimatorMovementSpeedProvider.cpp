/*
 * Measures how fast a unit moves relative to its top speed and size, and smooths the result.
 */
#include "Game/Battlefield/GameUnits/Animation/AnimatorMovementSpeedProvider.h"

#include "Engine/Assets/Register.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Game/Battlefield/GameUnits/UnitSizer.h"

namespace battlefield {

ENGINE_REGISTER(AnimatorMovementSpeedProvider)

float AnimatorMovementSpeedProvider::GetCurrentSpeed01() {
    // Moves a share of the way on each call: with a damp of 0.5, a measure of 1 gives 0.5, then
    // 0.75.
    _lastSpeed = engine::Lerp(_lastSpeed, Measure(), speedChangeDamp);
    return _lastSpeed;
}

void AnimatorMovementSpeedProvider::FirstUpdate() {
    // Read once; later size changes are not followed.
    _sizeFactor = unitSizer->GetAppliedSizeFactor();
}

float AnimatorMovementSpeedProvider::Measure() const {
    switch (movementType) {
        case MovementType::Agent:
            // The check avoids dividing by zero. Velocity 2, speed 4 and size 2 give 0.25.
            return agent->Speed() == 0 ? 0 : glm::length(agent->Velocity()) / agent->Speed() / _sizeFactor;
        case MovementType::TestSetValue:
            return testSetValue;
    }
    throw engine::ArgumentOutOfRangeError("movementType");
}

}  // namespace battlefield
