#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace engine {
class ConeCollider;
class ParticleSystem;
}  // namespace engine

namespace casting {

/// Shapes the wind's cone, and fits the particles of the gust to it.
class WindVFX final : public engine::Component {
public:
    /// The cone's length, and its width at the far end.
    void Initialize(float distance, float width);
    void EditVFXViewByCone();

    void StartWindEmission();
    void PauseWindEmission() { StopWindEmission(); }
    void StopWindEmission();

    void Show() { StartWindEmission(); }
    engine::Routine Hide();

    /// A gust leaves the field the moment its life ends, so it raises `dyingDown` `hideDuration` before that.
    void DieDownWithin(float secondsLeft);

private:
    engine::Routine DieDownAfter(float delay);

    engine::Ref<engine::ConeCollider> coneCollider;
    float hideDuration = 1;
    engine::Ref<engine::ParticleSystem> vfx1;  // the others are below it, and play with it
    float speedPerDistance1 = 1.5f;
    engine::Ref<engine::ParticleSystem> vfx2;
    float zForcePerDistance2 = 1;
    float startSizePerAngle2 = 1;
    engine::Ref<engine::ParticleSystem> vfx3;
    engine::Event<> dyingDown;
    engine::RoutineHandle _dieDownRoutine;

    ENGINE_FIELDS(WindVFX, coneCollider, hideDuration, vfx1, speedPerDistance1, vfx2, zForcePerDistance2,
                  startSizePerAngle2, vfx3, dyingDown)
};

}  // namespace casting
