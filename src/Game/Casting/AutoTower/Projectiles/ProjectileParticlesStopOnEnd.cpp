/*
 * Carries out the stop rules in their listed order, so an emitter named in two rules is stopped
 * twice, the later rule coming last.
 */
#include "Game/Casting/AutoTower/Projectiles/ProjectileParticlesStopOnEnd.h"

#include "Engine/Assets/Register.h"

namespace casting {

ENGINE_REGISTER(ProjectileParticlesStopOnEnd)

void ProjectileParticlesStopOnEnd::FlyEndParticles() {
    for (const ParticlesStopRule& rule : stopRules) {
        for (const engine::Ref<engine::ParticleEmitter>& system : rule.particles) {
            system->StopWith(rule.stopBehavior, rule.withChildren);
        }
    }
}

}  // namespace casting
