#include "Engine/Particles/Particle.h"

#include "Engine/Core/Random.h"

namespace engine {
namespace {

/// A start within the emitter's shape, and the way to fly from there.
struct Launch {
    Vec3 offset;
    Vec3 heading;
};

float Draw(Random& random, ParticleRange range) {
    return range.min == range.max ? range.min : random.Range(range.min, range.max);
}

Vec3 AnyWayIn(Random& random, Vec3 x, Vec3 y) {
    const float turn = random.Range(0.f, 2 * Pi);
    return x * std::cos(turn) + y * std::sin(turn);
}

/// A direction at most `degrees` away from `axis`, evenly over the cap.
Vec3 AnyWayNear(Random& random, Vec3 axis, float degrees, bool isFlat) {
    if (isFlat) {
        return AngleAxis(random.Range(-degrees, degrees), Forward) * axis;
    }
    const float along = random.Range(std::cos(degrees * DegreesToRadians), 1.f);
    const Vec3 local =
        AnyWayIn(random, Right, Up) * std::sqrt(std::max(1 - along * along, 0.f)) + Forward * along;
    return LookRotation(axis) * local;
}

/// A distance from the centre that fills a disc or a ball evenly.
float Reach(Random& random, const ParticleSettings& settings, int dimensions) {
    const float share = settings.edge ? 1 : std::pow(random.Value(), 1.f / static_cast<float>(dimensions));
    return settings.radius * share;
}

Launch Outwards(Vec3 heading, float distance) {
    return {heading * distance, heading};
}

Launch FromShape(Random& random, const ParticleSettings& settings, const EmitterPose& emitter) {
    const int dimensions = emitter.isFlat ? 2 : 3;
    switch (settings.shape) {
        case EmitterShape::Sphere:
            return Outwards(AnyWayNear(random, Up, 180, emitter.isFlat), Reach(random, settings, dimensions));
        case EmitterShape::Dome:
            return Outwards(AnyWayNear(random, Up, 90, emitter.isFlat), Reach(random, settings, dimensions));
        case EmitterShape::Disc:
            return Outwards(AnyWayIn(random, Right, Forward), Reach(random, settings, 2));
        case EmitterShape::Circle:
            return Outwards(glm::inverse(emitter.rotation) * AnyWayIn(random, Right, emitter.screenUp),
                            Reach(random, settings, 2));
        case EmitterShape::Cone: {
            const Vec3 axis = Normalized(settings.direction);
            return {LookRotation(axis) * AnyWayIn(random, Right, Up) * Reach(random, settings, 2),
                    AnyWayNear(random, axis, settings.angle, emitter.isFlat)};
        }
        case EmitterShape::Box: {
            const ParticleRange across{-0.5f, 0.5f};
            return {settings.box * Vec3{Draw(random, across), Draw(random, across), Draw(random, across)},
                    Normalized(settings.direction)};
        }
    }
    return {};
}

}  // namespace

Particle Particle::Spawn(const ParticleSettings& settings, const EmitterPose& emitter) {
    Random& random = VisualRandom();  // fetched once, and handed down to each draw
    const Launch launch = FromShape(random, settings, emitter);
    return {.position = emitter.position + emitter.rotation * (launch.offset * emitter.scale),
            .velocity = emitter.rotation * (launch.heading * emitter.scale) * Draw(random, settings.speed),
            .life = Draw(random, settings.life),
            .size = Draw(random, settings.size) * std::abs(emitter.scale.x),
            .rotation = Draw(random, settings.rotation),
            .spin = Draw(random, settings.spin),
            .color = settings.palette.empty() ? White : random.Pick(settings.palette),
            .sprite = random.Range(0, Count(settings.sprites))};
}

void Particle::Orbit(float seconds, const ParticleSettings& settings, const EmitterPose& emitter) {
    const bool facesScreen = emitter.isFlat || settings.shape == EmitterShape::Circle;
    const Quat turn =
        AngleAxis(settings.orbit * seconds, facesScreen ? glm::cross(Right, emitter.screenUp) : Up);
    position = emitter.position + turn * (position - emitter.position);
    velocity = turn * velocity;
}

}  // namespace engine
