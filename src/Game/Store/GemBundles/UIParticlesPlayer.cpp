/*
 * Calls `Play` on each listed system in order, within one call; an empty list does nothing.
 */
#include "Game/Store/GemBundles/UIParticlesPlayer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/UiParticleSystem.h"

namespace store {

ENGINE_REGISTER(UIParticlesPlayer, &UIParticlesPlayer::Play)

void UIParticlesPlayer::Play() {
    for (const auto& particles : particleSystems) {
        particles->Play();
    }
}

}  // namespace store
