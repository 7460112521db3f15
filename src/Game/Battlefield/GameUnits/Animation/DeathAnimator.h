#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace battlefield {

/// What happens between a unit's death and its return to the pool.
class DeathAnimator : public engine::Component {
public:
    virtual engine::Routine DeathAnimationRoutine() = 0;
};

/// Chooses a unit's death animator.
class DeathAnimatorProvider final : public engine::Component {
public:
    engine::Routine DeathAnimationRoutine() { co_await deathAnimator->DeathAnimationRoutine(); }

private:
    engine::Ref<DeathAnimator> deathAnimator;

    ENGINE_FIELDS(DeathAnimatorProvider, deathAnimator)
};

/// Plays particles and hides the figure, which shows again when the unit is reused.
class SimpleDeathAnimator final : public DeathAnimator {
public:
    engine::Routine DeathAnimationRoutine() override;

private:
    void WhenEnabled() override;

    float animationDuration = 2;
    engine::OptionalRef<engine::ParticleEmitter> deathVFXInstance;
    engine::Ref<engine::SceneObject> viewParent;
    float hideTransformDelay = 0;
    bool _wasHide = false;

    ENGINE_FIELDS(SimpleDeathAnimator, animationDuration, deathVFXInstance, viewParent, hideTransformDelay)
};

}  // namespace battlefield
