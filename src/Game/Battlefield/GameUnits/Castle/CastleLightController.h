#pragma once

#include "Game/Battlefield/GameUnits/Castle/CastleDamageAnimatorController.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace battlefield {

/// A glow with its sparks.
class CastleLight final : public engine::Component {
public:
    void SetAlpha(float alpha);

private:
    engine::Ref<engine::Renderer> spriteRenderer;
    engine::Ref<engine::ParticleSystem> particle;

    ENGINE_FIELDS(CastleLight, spriteRenderer, particle)
};

/// A hit swaps the castle's lights for their alarmed twins, which then fade back.
class CastleLightController final : public ColorAnimator {
public:
    void UpdateView(float animationProgress01) override { AnimateDamage(animationProgress01); }
    void AnimateDamage(float progress);

private:
    std::vector<engine::Ref<CastleLight>> idleCastleLights;
    std::vector<engine::Ref<CastleLight>> damagedCastleLights;

    ENGINE_FIELDS(CastleLightController, idleCastleLights, damagedCastleLights)
};

}  // namespace battlefield
