#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"

namespace common {

enum class DestroyDelayType { OnCreate = 0, OnStart = 1, ByHandCall = 2 };
ENGINE_ENUM(DestroyDelayType, OnCreate, OnStart, ByHandCall)

/// Destroys its object after a delay of game time.
class DestroyDelay final : public engine::Component {
public:
    void Call() { Owner().DestroyAfter(destroyDelay); }

private:
    void WhenCreated() override { CallAt(DestroyDelayType::OnCreate); }
    void FirstUpdate() override { CallAt(DestroyDelayType::OnStart); }
    void CallAt(DestroyDelayType moment);

    DestroyDelayType delayStart = DestroyDelayType::OnCreate;
    float destroyDelay = 1;

    ENGINE_FIELDS(DestroyDelay, delayStart, destroyDelay)
};

/// Lets particles outlive the object that they were part of.
class DetachParticles final : public engine::Component {
public:
    void Detach();

private:
    engine::Ref<engine::SceneObject> particleSystemToDetach;
    bool needDestroyDelay = false;
    engine::OptionalRef<DestroyDelay> destroyDelay;

    ENGINE_FIELDS(DetachParticles, particleSystemToDetach, needDestroyDelay, destroyDelay)
};

}  // namespace common
