#pragma once

#include <span>

#include "Engine/Particles/Particle.h"
#include "Engine/Render/Affine2.h"

namespace engine {

class DrawList;

/// How the space that particles move in appears on the screen.
struct ParticleView {
    /// A space that lies in the screen's plane.
    static ParticleView Flat(const Affine2& toScreen);

    Vec2 Direction(Vec3 vector) const { return x * vector.x + y * vector.y + z * vector.z; }

    Vec2 origin;
    Vec2 x;
    Vec2 y;
    Vec2 z;
    /// Lays out a sprite of size 1 around the screen's origin.
    Affine2 sprite;
};

/// Adds one quad for each particle, with the list's present blend. `looks` has one for each particle.
void PaintParticles(DrawList& list, std::span<const Particle> particles, std::span<const ParticleLook> looks,
                    const ParticleSettings& settings, const ParticleView& view, Color tint);

}  // namespace engine
