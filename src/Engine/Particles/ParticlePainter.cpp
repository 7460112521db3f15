/*
 * Turns particles into quads, one each. The pictures are fetched once per call and shared; each
 * particle then picks one, multiplies its own look by the curves at its age, and goes to the
 * screen through the view. Aimed particles take their layout from their flight rather than from
 * the view's sprite matrix alone.
 */
#include "Engine/Particles/ParticlePainter.h"

#include "Engine/Render/DrawList.h"

namespace engine {
namespace {

/// A sprite ready for this frame, and the rectangle that it fills at size 1.
struct Stamp {
    AtlasRegion region;
    Rect rect;
};

Stamp MakeStamp(Atlas& atlas, const Sprite& sprite, const ParticleSettings& settings, float widestPixels) {
    if (!sprite) {
        return {atlas.White(), {-settings.aspect / 2.f, settings.aspect / 2.f}};
    }
    // Width becomes 1 and height follows the art before the aspect applies: a 64 by 32 sprite
    // gives (1, 0.5), or with a centred pivot a rectangle from (-0.5, -0.25) to (0.5, 0.25).
    const Vec2 size = sprite.Size() / sprite.Size().x * settings.aspect;
    const Vec2 pivot = settings.usePivot ? sprite.Pivot() / sprite.Size() : Vec2(0.5f);
    return {atlas.Picture(sprite, widestPixels / sprite.Size().x), {-size * pivot, size * (1.f - pivot)}};
}

std::vector<Stamp> MakeStamps(Atlas& atlas, const ParticleSettings& settings, float pixelsPerUnit) {
    // The curve needs at least one key here, as the maximum of an empty range is undefined.
    const float growth = std::ranges::max(settings.sizeOverLife.Keys(), {}, &Keyframe::value).value;
    const float widestPixels = std::max(settings.size.min, settings.size.max) * growth * pixelsPerUnit;
    std::vector<Stamp> stamps;
    for (const Sprite& sprite : settings.sprites) {
        stamps.push_back(MakeStamp(atlas, sprite, settings, widestPixels));
    }
    // Falling back to the single sprite keeps the list from being empty, which the modulo in
    // `PaintParticles` relies on.
    if (stamps.empty()) {
        stamps.push_back(MakeStamp(atlas, settings.sprite, settings, widestPixels));
    }
    return stamps;
}

// Turns the top of the art along the flight, and draws it out backwards.
Affine2 Aim(const Particle& particle, const ParticleSettings& settings, const ParticleView& view, float size,
            Rect& rect) {
    const Vec2 flight = view.Direction(particle.velocity);
    const float pixels = glm::length(view.sprite.x) * size;
    if (pixels > 0) {
        // The rectangle is scaled by `pixels` afterwards, so the stretch is divided by it first: a
        // flight of 200, a stretch of 0.1 and 40 pixels add 0.5 here, which is 20 pixels on the
        // screen at any size.
        rect.min.y -= glm::length(flight) * settings.stretch / pixels;
    }
    return Affine2::Turn({flight.y, -flight.x}) * Affine2::Scale(Vec2(pixels));
}

}  // namespace

ParticleView ParticleView::Flat(const Affine2& toScreen) {
    return {toScreen.origin, toScreen.x, toScreen.y, Vec2(0), {toScreen.x, toScreen.y}};
}

void PaintParticles(DrawList& list, std::span<const Particle> particles, std::span<const ParticleLook> looks,
                    const ParticleSettings& settings, const ParticleView& view, Color tint) {
    if (particles.empty()) {
        return;
    }
    const std::vector<Stamp> stamps = MakeStamps(list.GetAtlas(), settings, glm::length(view.sprite.x));
    const bool isAimed = settings.facing == ParticleFacing::Velocity || settings.stretch > 0;
    for (size_t i = 0; i < particles.size(); ++i) {
        const Particle& particle = particles[i];
        const ParticleLook& look = looks[i];
        const float progress = particle.age / particle.life;
        const float size = look.size * settings.sizeOverLife.Evaluate(progress);
        Color color = tint * look.color * settings.colorOverLife.Evaluate(progress);
        color.a *= settings.alphaOverLife.Evaluate(progress);

        const Stamp& stamp = stamps[static_cast<size_t>(look.sprite) % stamps.size()];
        // A copy, because `Aim` lengthens it for this particle while the stamp is shared.
        Rect rect = stamp.rect;
        Affine2 place =
            isAimed ? Aim(particle, settings, view, size, rect) : view.sprite * Affine2::Scale(Vec2(size));
        if (particle.rotation != 0) {
            place = place * Affine2::Rotation(particle.rotation);
        }
        place.origin = view.origin + view.Direction(particle.position);
        list.DrawRegion(stamp.region, place, rect, color);
    }
}

}  // namespace engine
