/*
 * Plays a list of particle emitters and hands the visual back to its pool once `destroyDelay`
 * seconds have passed.
 */
#include "Game/Battlefield/Effects/HitsVFX.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleEmitter.h"

namespace battlefield {

ENGINE_REGISTER(HitsVFX)
ENGINE_REGISTER(SimpleVFX)

void ParticlesVFX::PlayParticles() {
    for (const engine::Ref<engine::ParticleEmitter>& particles : hitEffects) {
        particles->Play();
    }
}

engine::Routine ParticlesVFX::ReturnAfterDelay() {
    ReturnToPoolContainer();
    co_await engine::Seconds(destroyDelay);
    // The wait lets the particles be seen; clearing them here keeps leftovers out of the next use.
    for (const engine::Ref<engine::ParticleEmitter>& particles : hitEffects) {
        particles->StopAndClear();
    }
    ReturnToPool();
}

void HitsVFX::PlayOnceAt(engine::Vec3 position) {
    GetTransform().SetPosition(position);
    PlayHitVFX();
    EffectEnded();
}

}  // namespace battlefield
