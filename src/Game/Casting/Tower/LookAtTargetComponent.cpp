#include "Game/Casting/Tower/LookAtTargetComponent.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace casting {

ENGINE_REGISTER(LookAtTargetComponent)

void LookAtTargetComponent::StartLookAtTarget(engine::Ref<engine::Transform> target) {
    try {
        StopLooking();
        _targetTransform = target;
        _lookRoutine = Start(Look());
    } catch (const std::exception& error) {
        common::Logger::LogException(error);
    }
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
        lookObject->SetRotation(engine::Slerp(current, wanted, rotationSpeed * engine::Time::Delta()));
        co_await engine::EndOfFrame{};
    }
}

}  // namespace casting
