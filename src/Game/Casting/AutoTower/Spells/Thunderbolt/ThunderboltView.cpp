/*
 * Sizes the particles of the strike to the damage radius, then plays them. Each list pairs a
 * particle system with a measure for one unit of radius.
 */
#include "Game/Casting/AutoTower/Spells/Thunderbolt/ThunderboltView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleSystem.h"

namespace casting {

ENGINE_REGISTER(ThunderboltView)

void ThunderboltView::StartSpellAnimation(engine::Vec3 position, float radius) {
    SetUpRadius(radius);
    vfx->GetTransform().SetPosition(position);
    vfx->Play();
}

// Each value is computed afresh from its ratio, so a reused view does not grow from cast to cast.
void ThunderboltView::SetUpRadius(float radius) {
    for (const auto& [particle, value] : shapeRadiusPerRadius) {
        particle->Settings().radius = value * radius;
    }
    for (const auto& [particle, value] : start3dSizePerRadius) {
        // A size of 1 leaves the aspect to carry both dimensions: (0.5, 2) at radius 3 gives (1.5,
        // 6).
        particle->Settings().size = {1};
        particle->Settings().aspect = engine::Vec2(value) * radius;
    }
    for (const auto& [particle, value] : startSizePerRadius) {
        particle->Settings().size = {value * radius};
    }
    for (const auto& [particle, value] : scaleTransformPerRadius) {
        particle->GetTransform().SetLocalScale(value * radius);
    }
}

}  // namespace casting
