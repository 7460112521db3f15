/*
 * Ties a set of emitters to the life of an effect. The two ways to stop differ only in the mode
 * they pass on: an ordinary stop lets living particles finish, a forced one removes them at once.
 */
#pragma once

#include "Engine/Particles/ParticleEmitter.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"

namespace battlefield {

/// Plays particles for as long as an effect lasts.
class PlayEffectParticles final : public EffectVFXElement {
public:
    void StartView(engine::Ref<EffectsViewContainer> container) override;
    void StopView() override { StopAll(engine::ParticleStop::StopEmitting); }
    void ForceClear() override { StopAll(engine::ParticleStop::StopEmittingAndClear); }

private:
    void StopAll(engine::ParticleStop how);

    std::vector<engine::Ref<engine::ParticleEmitter>> psToPlay;

    ENGINE_FIELDS(PlayEffectParticles, psToPlay)
};

}  // namespace battlefield
