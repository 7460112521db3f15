#pragma once

#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Render/Renderer.h"

namespace engine {

struct ParticleView;

/// Particles in the world, on game time. They sort as one, at the emitter's place, and take the renderer's
/// colour and parameters. Inside a `SpriteGroup` they move in the figure's flat space.
///
/// The emitter is the first base, so that the component starts on the cache line that the emitter's state
/// ends on.
class ParticleSystem final : public ParticleEmitter, public Renderer {
private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void LateUpdate() override;
    void WhenBusy() override;
    void Draw(const RenderContext& context) override;
    RenderLayer DefaultLayer() const override;
    SceneObject& EmitterObject() const override { return Owner(); }
    EmitterPose CurrentPose() const override;
    ParticleView View(const RenderContext& context) const;

    ENGINE_PARTICLE_FIELDS(ParticleSystem)
};

}  // namespace engine
