#pragma once

#include "Engine/Particles/ParticleSettings.h"

namespace engine {

/// Where an emitter stands in the space that its particles move in: the world's, or its own.
struct EmitterPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    /// The direction that is up on the screen.
    Vec3 screenUp{0, 1, 0};
    /// The space is the screen's own x and y, as in the user interface.
    bool isFlat = false;
};

/// What moving a particle by some seconds takes from the settings, worked out once for all the particles
/// that a step moves by the same time.
struct ParticleMotion {
    ParticleMotion(float seconds, const ParticleSettings& settings)
        : seconds(seconds), pull(settings.force * seconds), slowing(1 + settings.drag * seconds) {}

    float seconds;
    Vec3 pull;      // the force's change of velocity
    float slowing;  // what the drag divides the velocity by
};

/// One live particle. It fills a cache line, and starts one, so that a step reads each from a single line.
struct alignas(64) Particle {
    /// Draws a new particle from the emitter's shape and ranges.
    static Particle Spawn(const ParticleSettings& settings, const EmitterPose& emitter);

    /// Flies on under the force and the drag, and ages. Inline, as it runs for every particle every frame.
    void Move(const ParticleMotion& motion) {
        const Vec3 before = velocity;
        velocity = (velocity + motion.pull) / motion.slowing;
        position += (before + velocity) * (motion.seconds / 2);
        rotation += spin * motion.seconds;
        age += motion.seconds;
    }
    /// Turns round the emitter after a `Move` of the same `seconds`, when the settings have an orbit.
    void Orbit(float seconds, const ParticleSettings& settings, const EmitterPose& emitter);

    bool IsSpent() const { return age >= life; }

    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float life = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
    int sprite = 0;  // an index into the settings' sprites
};
// With the alignment, one more field would double the size.
static_assert(sizeof(Particle) == 64);

}  // namespace engine
