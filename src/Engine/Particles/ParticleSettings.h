#pragma once

#include <vector>

#include "Engine/Animation/Gradient.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"

namespace engine {

/// A number that each particle draws for itself. In JSON `[min, max]`, or one number.
struct ParticleRange {
    float min = 0;
    float max = min;
};

struct ParticleBurst {
    float time = 0;  // seconds into the emission
    int count = 0;
};

enum class EmitterShape { Sphere, Dome, Disc, Circle, Cone, Box };
ENGINE_ENUM(EmitterShape, Sphere, Dome, Disc, Circle, Cone, Box)

enum class ParticleFacing { Camera, Ground, Velocity };
ENGINE_ENUM(ParticleFacing, Camera, Ground, Velocity)

/// How a particle system emits, and how its particles move and look. Lengths are world units, or pixels in
/// the user interface. docs/engine/animation.md explains each field.
///
/// A step reads the last group of fields, so they come last: up to `force` on a cache line of their own, and
/// the flags after them at the start of the next, which the emitter's own state fills. The birth of a
/// particle reads the first group, which fills two lines. The others are read when a play starts or the
/// system is drawn.
struct ParticleSettings {
    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    bool edge = false;
    Vec3 direction{0, 1, 0};
    float angle = 25;
    Vec3 box{1};

    ParticleRange life{1};
    ParticleRange speed{0};
    ParticleRange size{1};
    ParticleRange rotation{0};
    ParticleRange spin{0};

    std::vector<Sprite> sprites;  // in place of `sprite`
    std::vector<Color> palette;

    bool playOnEnable = true;
    float delay = 0;

    Sprite sprite;
    Vec2 aspect{1};
    bool usePivot = false;
    bool additive = false;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0;

    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife = Curve::Constant(1);
    Gradient colorOverLife;

    alignas(64) std::vector<ParticleBurst> bursts;
    float duration = 1;
    int burst = 0;
    float rate = 0;
    float ratePerDistance = 0;
    int maxParticles = 256;
    float drag = 0;
    float orbit = 0;
    Vec3 force{0};
    bool loop = false;
    bool local = false;
    bool prewarm = false;
};

template <>
struct Codec<ParticleRange> {
    static constexpr bool Plain = true;
    static void Read(const Reader& reader, ParticleRange& range);
};

/// An object of counts by time.
template <>
struct Codec<std::vector<ParticleBurst>> {
    static void Read(const Reader& reader, std::vector<ParticleBurst>& bursts);
};

}  // namespace engine

/// The field list of a component that has `ParticleSettings` as a second base, which `ENGINE_FIELDS` cannot
/// find by itself.
#define ENGINE_PARTICLE_FIELDS(Self)                                                                         \
    ENGINE_FIELDS(Self, playOnEnable, delay, duration, loop, prewarm, burst, bursts, rate, ratePerDistance,  \
                  maxParticles, shape, radius, edge, direction, angle, box, life, speed, size, rotation,     \
                  spin, sprite, sprites, palette, aspect, usePivot, additive, facing, stretch, sizeOverLife, \
                  alphaOverLife, colorOverLife, force, drag, orbit, local)
