/*
 * Crossfades two groups of lights as a flash progresses: at 0 only the damaged group shows, at 1
 * only the idle one.
 */
#include "Game/Battlefield/GameUnits/Castle/CastleLightController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Particles/ParticleSystem.h"

namespace battlefield {

ENGINE_REGISTER(CastleLight)
ENGINE_REGISTER(CastleLightController)

void CastleLight::SetAlpha(float alpha) {
    engine::Guarded([&] {
        spriteRenderer->SetAlpha(alpha);
        particle->SetAlpha(alpha);
    });
}

void CastleLightController::AnimateDamage(float progress) {
    // Clamped so that both alphas stay within 0 and 1: a progress of 0.25 gives 0.25 to the idle
    // lights and 0.75 to the damaged ones.
    const float calm = engine::Clamp01(progress);
    for (const engine::Ref<CastleLight>& light : idleCastleLights) {
        light->SetAlpha(calm);
    }
    for (const engine::Ref<CastleLight>& light : damagedCastleLights) {
        light->SetAlpha(1 - calm);
    }
}

}  // namespace battlefield
