#pragma once

#include <vector>

#include "Game/Battlefield/Effects/IDelayedDamageHitsView.h"
#include "Game/Battlefield/Effects/VfxEffectBase.h"

namespace engine {
class ParticleEmitter;
}

namespace battlefield {

/// The base of the visuals that are only particles, and find their own way back to the pool.
class ParticlesVFX : public VfxEffectBase {
protected:
    void PlayParticles();
    engine::Routine ReturnAfterDelay();

private:
    std::vector<engine::Ref<engine::ParticleEmitter>> hitEffects;
    float destroyDelay = 1;  // seconds of game time

    ENGINE_FIELDS(ParticlesVFX, hitEffects, destroyDelay)
};

/// The visual of a hit: take it, place it, `PlayHitVFX`, `EffectEnded`.
class HitsVFX final : public ParticlesVFX, public IDelayedDamageHitsView {
public:
    void PlayHitVFX() override { PlayParticles(); }
    void EffectEnded() override { Start(ReturnAfterDelay()); }

    /// All three steps in one.
    void PlayOnceAt(engine::Vec3 position);
};

/// A burst that marks no hit: take it, place it, `Play`, `Stop`.
class SimpleVFX final : public ParticlesVFX {
public:
    void Play() { PlayParticles(); }
    void Stop() { Start(ReturnAfterDelay()); }
};

}  // namespace battlefield
