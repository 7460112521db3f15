/*
 * Triggers the mage's fall and plays two groups of particles, each after its own delay, while the
 * main routine lasts for the total duration.
 */
#include "Game/Bonuses/MageEntrance/MageFallAnimation.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleEmitter.h"

namespace bonuses {

ENGINE_REGISTER(MageFallAnimation)

void MageFallAnimation::SetUpOnstartPosition() {
    mageAnimator->SetTrigger("SpawnStartPosition");
}

engine::Routine MageFallAnimation::Fall() {
    mageAnimator->SetTrigger("Spawn");
    // Neither start is awaited, so both delays count from the same moment.
    Start(PlayAfter(trailStartDelay, trailParticle));
    Start(PlayAfter(floorStartDelay, onFloorParticle));
    co_await engine::Seconds(totalDuration);
}

engine::Routine MageFallAnimation::PlayAfter(float delay, Particles particles) {
    co_await engine::Seconds(delay);
    for (const engine::Ref<engine::ParticleEmitter>& particle : particles) {
        particle->Play();
    }
}

}  // namespace bonuses
