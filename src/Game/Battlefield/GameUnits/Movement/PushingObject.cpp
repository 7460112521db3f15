/*
 * Shoves a unit through its Movable, putting its state machine into Pushing at the start and into
 * Idle at the end. A flag tells PushMe whether the push has begun.
 */
#include "Game/Battlefield/GameUnits/Movement/PushingObject.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/GameUnits/Movement/Movable.h"
#include "Game/Battlefield/GameUnits/UnitBehaviour.h"

namespace battlefield {

ENGINE_REGISTER(PhysicsAgentPushingObject)

void PhysicsAgentPushingObject::PushMe(float forcePerSecond, engine::Vec3 relativeVector) {
    if (!_isPushing) {
        StartPush();
    }
    if (behaviour->IsAlive()) {
        // Scaled by the frame time, so that the frame rate doesn't change the speed: a force of 6,
        // a weight of 2 and a vector of length 1 ask for 3 units a second.
        movable->Move(relativeVector * engine::Time::Delta() * forcePerSecond / weight);
    }
}

void PhysicsAgentPushingObject::StartPush() {
    if (behaviour->IsAlive()) {
        behaviour->SetState(UnitState::Pushing);
        _isPushing = true;
    }
}

void PhysicsAgentPushingObject::StopPush() {
    if (behaviour->IsAlive()) {
        behaviour->SetState(UnitState::Idle);
    }
    // Cleared for a dead unit too, so that the next push has to go through StartPush again.
    _isPushing = false;
}

void PhysicsAgentPushingObject::WhenDisabled() {
    // Cleared before the base raises Disabled, so that listeners find the push already over.
    _isPushing = false;
    AbstractPushingObject::WhenDisabled();
}

}  // namespace battlefield
