#include "Engine/Particles/Particle.h"

#include "Engine/Core/Random.h"

namespace engine {
namespace {

/// A start within the emitter's shape, and the way to fly from there.
struct Launch {
    Vec3 offset;
    Vec3 heading;
};

float Draw(ParticleRange range) {
    return range.min == range.max ? range.min : VisualRandom().Range(range.min, range.max);
}

Vec3 AnyWayIn(Vec3 x, Vec3 y) {
    const float turn = VisualRandom().Range(0.f, 2 * Pi);
    return x * std::cos(turn) + y * std::sin(turn);
}

/// A direction at most `degrees` away from `axis`, evenly over the cap.
Vec3 AnyWayNear(Vec3 axis, float degrees, bool isFlat) {
    if (isFlat) {
        return AngleAxis(VisualRandom().Range(-degrees, degrees), Forward) * axis;
    }
    const float along = VisualRandom().Range(std::cos(degrees * DegreesToRadians), 1.f);
    const Vec3 local = AnyWayIn(Right, Up) * std::sqrt(std::max(1 - along * along, 0.f)) + Forward * along;
    return LookRotation(axis) * local;
}

/// A distance from the centre that fills a disc or a ball evenly.
float Reach(const ParticleSettings& settings, int dimensions) {
    const float share =
        settings.edge ? 1 : std::pow(VisualRandom().Value(), 1.f / static_cast<float>(dimensions));
    return settings.radius * share;
}

Launch Outwards(Vec3 heading, float distance) {
    return {heading * distance, heading};
}

Launch FromShape(const ParticleSettings& settings, const EmitterPose& emitter) {
    const Vec3 axis = Normalized(settings.direction);
    const int dimensions = emitter.isFlat ? 2 : 3;
    switch (settings.shape) {
        case EmitterShape::Sphere:
            return Outwards(AnyWayNear(Up, 180, emitter.isFlat), Reach(settings, dimensions));
        case EmitterShape::Dome:
            return Outwards(AnyWayNear(Up, 90, emitter.isFlat), Reach(settings, dimensions));
        case EmitterShape::Disc:
            return Outwards(AnyWayIn(Right, Forward), Reach(settings, 2));
        case EmitterShape::Circle:
            return Outwards(glm::inverse(emitter.rotation) * AnyWayIn(Right, emitter.screenUp),
                            Reach(settings, 2));
        case EmitterShape::Cone:
            return {LookRotation(axis) * AnyWayIn(Right, Up) * Reach(settings, 2),
                    AnyWayNear(axis, settings.angle, emitter.isFlat)};
        case EmitterShape::Box:
            return {settings.box * Vec3{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})}, axis};
    }
    return {};
}

}  // namespace

Particle Particle::Spawn(const ParticleSettings& settings, const EmitterPose& emitter) {
    const Launch launch = FromShape(settings, emitter);
    return {.position = emitter.position + emitter.rotation * (launch.offset * emitter.scale),
            .velocity = emitter.rotation * (launch.heading * emitter.scale) * Draw(settings.speed),
            .life = Draw(settings.life),
            .size = Draw(settings.size) * std::abs(emitter.scale.x),
            .rotation = Draw(settings.rotation),
            .spin = Draw(settings.spin),
            .color = settings.palette.empty() ? White : VisualRandom().Pick(settings.palette),
            .sprite = VisualRandom().Range(0, Count(settings.sprites))};
}

void Particle::Move(float seconds, const ParticleSettings& settings) {
    const Vec3 before = velocity;
    velocity = (velocity + settings.force * seconds) / (1 + settings.drag * seconds);
    position += (before + velocity) * (seconds / 2);
    rotation += spin * seconds;
    age += seconds;
}

void Particle::Orbit(float seconds, const ParticleSettings& settings, const EmitterPose& emitter) {
    const bool facesScreen = emitter.isFlat || settings.shape == EmitterShape::Circle;
    const Quat turn =
        AngleAxis(settings.orbit * seconds, facesScreen ? glm::cross(Right, emitter.screenUp) : Up);
    position = emitter.position + turn * (position - emitter.position);
    velocity = turn * velocity;
}

}  // namespace engine
