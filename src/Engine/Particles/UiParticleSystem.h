#pragma once

#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Element.h"

namespace engine {

/// Particles on a canvas: in pixels around the rectangle's centre, on real time, and drawn in the order of
/// the other elements. They move with the emitter, but for those of `ratePerDistance`, which trail behind it.
class UiParticleSystem final : public ui::Element, public ParticleEmitter {
public:
    UiParticleSystem() { SetFlat(true); }

    void Draw(ui::Painter& painter) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void LateUpdate() override;
    SceneObject& EmitterObject() const override { return Owner(); }
    EmitterPose CurrentPose() const override;

    std::optional<Vec3> _lastPlace;

    ENGINE_PARTICLE_FIELDS(UiParticleSystem)
};

}  // namespace engine
