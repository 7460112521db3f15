/*
 * Turns an object gradually towards a target, in a routine that takes one step a frame and ends by
 * itself once the target is gone or inactive.
 */
#include "Game/Casting/Tower/LookAtTargetComponent.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"

namespace casting {

ENGINE_REGISTER(LookAtTargetComponent)

void LookAtTargetComponent::StartLookAtTarget(engine::Ref<engine::Transform> target) {
    // Has to come before the assignment, as it clears the target along with the earlier routine.
    StopLooking();
    _targetTransform = target;
    // An error of the turn ends the routine alone, which logs it: none leaves the start.
    _lookRoutine = Start(Look());
}

void LookAtTargetComponent::StopLooking() {
    _targetTransform = {};
    _lookRoutine.Stop();
    _lookRoutine = {};
}

engine::Routine LookAtTargetComponent::Look() {
    while (_targetTransform && _targetTransform->Owner().IsActive()) {
        const engine::Quat current = lookObject->Rotation();
        const engine::Quat wanted = engine::LookRotation(
            engine::Flat(_targetTransform->Position() - lookObject->Position()), current);
        // The step is a share of the angle left: at speed 5 and a frame of 0.02 seconds it is a
        // tenth, so the turn slows down as it nears the target.
        lookObject->SetRotation(engine::Slerp(current, wanted, rotationSpeed * engine::Time::Delta()));
        co_await engine::EndOfFrame{};
    }
}

}  // namespace casting
