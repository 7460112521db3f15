/*
 * Starts and stops a list of emitters along with an effect's view; both ways of stopping share one
 * loop.
 */
#include "Game/Battlefield/Effects/PlayEffectParticles.h"

#include "Engine/Assets/Register.h"

namespace battlefield {

ENGINE_REGISTER(PlayEffectParticles)

void PlayEffectParticles::StartView(engine::Ref<EffectsViewContainer>) {
    for (const engine::Ref<engine::ParticleEmitter>& particles : psToPlay) {
        particles->Play();
    }
}

void PlayEffectParticles::StopAll(engine::ParticleStop how) {
    for (const engine::Ref<engine::ParticleEmitter>& particles : psToPlay) {
        // An empty reference is skipped, so the remaining emitters still get stopped.
        if (particles) {
            particles->StopWith(how, true);
        }
    }
}

}  // namespace battlefield
