#pragma once

#include <vector>

#include "Game/Bonuses/MageEntrance/MageSpawnAnimation.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace bonuses {

/// The mage drops out of the sky in a trail of sparks, and raises dust where he lands.
class MageFallAnimation final : public AbstractMageSpawnAnimationVariant {
public:
    float GetTotalDuration() const override { return totalDuration; }
    void SetUpOnstartPosition() override;
    engine::RoutineHandle StartMageSpawnAnimation() override { return Start(Fall()); }

private:
    using Particles = std::vector<engine::Ref<engine::ParticleEmitter>>;

    engine::Routine Fall();
    engine::Routine PlayAfter(float delay, Particles particles);

    float totalDuration = 0.3f;  // all in seconds of game time
    float trailStartDelay = 0.1f;
    Particles trailParticle;
    float floorStartDelay = 0.2f;
    Particles onFloorParticle;
    engine::Ref<engine::Animator> mageAnimator;

    ENGINE_FIELDS(MageFallAnimation, totalDuration, trailStartDelay, trailParticle, floorStartDelay,
                  onFloorParticle, mageAnimator)
};

}  // namespace bonuses
