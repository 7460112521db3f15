/*
 * Lets a projectile's data say, group by group, how its particle emitters are to stop.
 */
#pragma once

#include <vector>

#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Scene/Component.h"

namespace casting {

// One way of stopping for all the emitters listed; those that must stop differently need a rule of
// their own.
struct ParticlesStopRule {
    std::vector<engine::Ref<engine::ParticleEmitter>> particles;
    engine::ParticleStop stopBehavior = engine::ParticleStop::StopEmitting;
    bool withChildren = false;

    ENGINE_FIELDS(ParticlesStopRule, particles, stopBehavior, withChildren)
};

/// Stops a projectile's particles when its flight is over.
class ProjectileParticlesStopOnEnd final : public engine::Component {
public:
    void FlyEndParticles();

private:
    std::vector<ParticlesStopRule> stopRules;

    ENGINE_FIELDS(ProjectileParticlesStopOnEnd, stopRules)
};

}  // namespace casting
