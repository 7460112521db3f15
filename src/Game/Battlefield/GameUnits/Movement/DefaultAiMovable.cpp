/*
 * Drives a navigation agent towards a stored point: MoveToTarget hands the point to the agent and
 * lifts the stop. The enabled state is the agent's own; walking, stopping and the arrival test
 * check it first, while speed, warp and move go straight to the agent.
 */
#include "Game/Battlefield/GameUnits/Movement/DefaultAiMovable.h"

#include "Engine/Assets/Register.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace battlefield {

ENGINE_REGISTER(DefaultAiMovable)

void DefaultAiMovable::MoveToTarget() {
    // Without a stored target nothing is sent, and an agent stopped earlier isn't released.
    if (IsEnabled() && _targetPosition) {
        agent->SetDestination(*_targetPosition);
        agent->SetStopped(false);
    }
}

void DefaultAiMovable::Stop() {
    if (IsEnabled()) {
        agent->SetStopped(true);
    }
}

void DefaultAiMovable::SetSpeed(float newSpeed) {
    agent->SetSpeed(newSpeed);
}

bool DefaultAiMovable::IsTargetReached(float distanceOffset) const {
    // Also false while the agent is off or no target is set, so false alone doesn't mean that the
    // unit is on its way.
    return IsEnabled() && _targetPosition &&
           common::MathHelpers::InRange(GetTransform().Position(), *_targetPosition, distanceOffset);
}

bool DefaultAiMovable::Warp(engine::Vec3 position) {
    return agent->Warp(position);
}

void DefaultAiMovable::Move(engine::Vec3 offset) {
    agent->Move(offset);
}

void DefaultAiMovable::SetEnabled(bool isEnabled) {
    agent->SetEnabled(isEnabled);
}

bool DefaultAiMovable::IsEnabled() const {
    return agent->IsEnabled();
}

}  // namespace battlefield
