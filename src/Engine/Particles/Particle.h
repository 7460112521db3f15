#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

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

/// How a live particle looks. Only drawing reads it, so it lies apart from the `Particle`, which every step
/// reads.
struct ParticleLook {
    float size = 0;
    Color color;
    int sprite = 0;  // an index into the settings' sprites
};

/// One live particle: what a step moves. Its look is the `ParticleLook` at the same place of its system's
/// other list, so that a step reads no more than it needs.
struct Particle {
    /// A new particle drawn from the emitter's shape and ranges, and its look.
    struct New;
    static New Spawn(const ParticleSettings& settings, const EmitterPose& emitter);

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
    float rotation = 0;
    float spin = 0;
};
static_assert(sizeof(Particle) == 40, "a step reads all of a particle and nothing else");

struct Particle::New {
    Particle particle;
    ParticleLook look;
};

/// The live particles of an emitter and their looks, in one block: the particles first, which a step reads
/// alone, then the looks. It takes the room of a pointer and two counts, so that what a step reads of its
/// emitter fits the emitter's last cache line.
class ParticleList {
public:
    ParticleList() = default;
    ParticleList(const ParticleList&) = delete;
    ParticleList& operator=(const ParticleList&) = delete;

    std::span<Particle> Particles() { return {ParticlesAt(), _count}; }
    std::span<const Particle> Particles() const { return {ParticlesAt(), _count}; }
    std::span<const ParticleLook> Looks() const { return {LooksAt(), _count}; }
    size_t Size() const { return _count; }
    bool IsEmpty() const { return _count == 0; }

    /// Makes room for `capacity` in all, growing as a vector would; keeps what is there.
    void Reserve(size_t capacity);
    void Add(const Particle::New& born);
    /// Keeps the room.
    void Clear() { _count = 0; }
    /// Keeps the order of the rest.
    void RemoveSpent();

private:
    Particle* ParticlesAt() const { return reinterpret_cast<Particle*>(_block.get()); }
    ParticleLook* LooksAt() const {
        return reinterpret_cast<ParticleLook*>(_block.get() + _capacity * sizeof(Particle));
    }

    std::unique_ptr<std::byte[]> _block;
    std::uint32_t _count = 0;
    std::uint32_t _capacity = 0;
};

}  // namespace engine
