#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace legacy {

/// Roots that twist out of the ground and back into it.
class TentacleRootsView final : public engine::Component {
public:
    void StartRootsSpawnAnimation();
    void HideRootsSpawnAnimation();
    float RotationDuration() const { return rotationDuration; }

private:
    void Twist(const char* trigger, engine::Vec2 fromRange, engine::Vec2 toRange);
    engine::Routine RotationAnimation(float from, float to);

    engine::Ref<engine::Animator> animator;
    engine::Vec2 rotationRandomStart;  // the ranges of yaw under and above the ground
    engine::Vec2 rotationRandomEnd;
    engine::Ref<engine::ParticleSystem> actionEffects;
    float rotationDuration = 0;
    bool needDestroyDelay = false;  // destroys its object `destroyDelay` seconds after it starts to sink
    float destroyDelay = 0;

    ENGINE_FIELDS(TentacleRootsView, animator, rotationRandomStart, rotationRandomEnd, actionEffects,
                  rotationDuration, needDestroyDelay, destroyDelay)
};

}  // namespace legacy
