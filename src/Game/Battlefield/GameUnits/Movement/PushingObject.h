#pragma once

#include "Engine/Scene/Component.h"

namespace battlefield {

class EffectsContainer;
class Movable;
class UnitBehaviour;

/// Something that wind and knock-backs can shove along the ground.
class AbstractPushingObject : public engine::Component {
public:
    /// One frame's shove. Starts the push if need be; it lasts until `StopPush`.
    virtual void PushMe(float forcePerSecond, engine::Vec3 relativeVector) = 0;
    virtual void StartPush() = 0;
    virtual void StopPush() = 0;

    /// Empty when the object takes no status effects.
    engine::Ref<EffectsContainer> TryGetEffectsContainer() const { return effectsContainer; }

    /// Tells a pusher to forget the object.
    engine::Event<engine::Ref<AbstractPushingObject>> Disabled;

protected:
    void WhenDisabled() override { Disabled.Raise(this); }

private:
    engine::OptionalRef<EffectsContainer> effectsContainer;

    ENGINE_FIELDS(AbstractPushingObject, effectsContainer)
};

/// Shoves a unit, whose behaviour holds still meanwhile. A dead unit stays where and as it is.
class PhysicsAgentPushingObject final : public AbstractPushingObject {
public:
    void PushMe(float forcePerSecond, engine::Vec3 relativeVector) override;
    void StartPush() override;
    void StopPush() override;

    bool IsPushing() const { return _isPushing; }

private:
    void WhenDisabled() override;

    float weight = 1;  // divides the force
    engine::Ref<Movable> movable;
    engine::Ref<UnitBehaviour> behaviour;
    bool _isPushing = false;

    ENGINE_FIELDS(PhysicsAgentPushingObject, weight, movable, behaviour)
};

}  // namespace battlefield
