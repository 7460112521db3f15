#include "Game/Casting/Tower/LookAtTargetComponent.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"

namespace casting {

ENGINE_REGISTER(LookAtTargetComponent)

void LookAtTargetComponent::StartLookAtTarget(engine::Ref<engine::Transform> target) {
    StopLooking();
    _lookRoutine = Start(Look(target));
}

engine::Routine LookAtTargetComponent::Look(engine::Ref<engine::Transform> target) {
    while (target && target->Owner().IsActive()) {
        const engine::Quat current = lookObject->Rotation();
        const engine::Quat wanted =
            engine::LookRotation(engine::Flat(target->Position() - lookObject->Position()), current);
        lookObject->SetRotation(engine::Slerp(current, wanted, rotationSpeed * engine::Time::Delta()));
        co_await engine::EndOfFrame{};
    }
}

}  // namespace casting
