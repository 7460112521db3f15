/*
 * Creates particles from an emitter's settings, turns them round it, and stores them with their
 * looks. Spawn draws a start and a heading in the emitter's own space, then scales and rotates
 * both into the space the particles move in. All draws come from one shared random stream, so
 * adding, dropping or reordering one changes every draw after it. ParticleList keeps two arrays in
 * one block, paired by index, so whatever moves a particle must move its look too.
 */
#include "Engine/Particles/Particle.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "Engine/Core/Random.h"

namespace engine {
namespace {

/// A start within the emitter's shape, and the way to fly from there.
struct Launch {
    Vec3 offset;
    Vec3 heading;
};

// A range of a single value takes nothing from the random stream.
float Draw(Random& random, ParticleRange range) {
    return range.min == range.max ? range.min : random.Range(range.min, range.max);
}

// The result has length 1 only if `x` and `y` are perpendicular and of length 1 themselves.
Vec3 AnyWayIn(Random& random, Vec3 x, Vec3 y) {
    const float turn = random.Range(0.f, 2 * Pi);
    return x * std::cos(turn) + y * std::sin(turn);
}

/// The directions at most `degrees` away from `axis`, with what a draw needs of them worked out beforehand.
struct Cap {
    Cap(Vec3 axis, float degrees)
        : axis(axis),
          degrees(degrees),
          lowest(std::cos(degrees * DegreesToRadians)),
          turn(LookRotation(axis)) {}

    Vec3 axis;
    float degrees;
    float lowest;  // the cosine of the widest angle
    Quat turn;     // from forward to the axis
};

/// A direction within the cap, evenly over it.
Vec3 AnyWayNear(Random& random, const Cap& cap, bool isFlat) {
    // Turning about Forward alone keeps a flat system's headings in the plane of the screen.
    if (isFlat) {
        return AngleAxis(random.Range(-cap.degrees, cap.degrees), Forward) * cap.axis;
    }
    // Bands of equal height on a sphere have equal area, so the cosine is drawn rather than the
    // angle, which would crowd the axis. For a cap of 90 degrees, half the draws fall within 60
    // degrees.
    const float along = random.Range(cap.lowest, 1.f);
    const Vec3 local =
        AnyWayIn(random, Right, Up) * std::sqrt(std::max(1 - along * along, 0.f)) + Forward * along;
    return cap.turn * local;
}

/// A distance from the centre that fills a disc or a ball evenly.
float Reach(Random& random, const ParticleSettings& settings, int dimensions) {
    // The root makes up for the greater room further out: in a disc a draw of 0.25 gives half the
    // radius, which encloses a quarter of the area.
    const float share = settings.edge ? 1 : std::pow(random.Value(), 1.f / static_cast<float>(dimensions));
    return settings.radius * share;
}

Launch Outwards(Vec3 heading, float distance) {
    return {heading * distance, heading};
}

Launch FromShape(Random& random, const ParticleSettings& settings, const EmitterPose& emitter) {
    const int dimensions = emitter.isFlat ? 2 : 3;
    switch (settings.shape) {
        case EmitterShape::Sphere: {
            static const Cap everyWay(Up, 180);
            return Outwards(AnyWayNear(random, everyWay, emitter.isFlat),
                            Reach(random, settings, dimensions));
        }
        case EmitterShape::Dome: {
            static const Cap upwards(Up, 90);
            return Outwards(AnyWayNear(random, upwards, emitter.isFlat), Reach(random, settings, dimensions));
        }
        case EmitterShape::Disc:
            return Outwards(AnyWayIn(random, Right, Forward), Reach(random, settings, 2));
        case EmitterShape::Circle:
            // Spawn applies the emitter's rotation later; the inverse cancels it beforehand, so
            // that under an even scale the circle faces the screen however the emitter is turned.
            return Outwards(glm::inverse(emitter.rotation) * AnyWayIn(random, Right, emitter.screenUp),
                            Reach(random, settings, 2));
        case EmitterShape::Cone: {
            const Cap cap(Normalized(settings.direction), settings.angle);
            // The start lies on a disc square to the axis, and the heading is drawn independently
            // of it.
            return {cap.turn * AnyWayIn(random, Right, Up) * Reach(random, settings, 2),
                    AnyWayNear(random, cap, emitter.isFlat)};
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

Particle::New Particle::Spawn(const ParticleSettings& settings, const EmitterPose& emitter) {
    Random& random = VisualRandom();  // fetched once, and handed down to each draw
    const Launch launch = FromShape(random, settings, emitter);
    const Vec3 offset = emitter.rotation * (launch.offset * emitter.scale);
    // The scale stretches the speed as well: a drawn speed of 3 under a scale of 2 flies at 6.
    const Vec3 velocity = emitter.rotation * (launch.heading * emitter.scale) * Draw(random, settings.speed);
    // Drawn in this order, which gives each system its particles.
    const float life = Draw(random, settings.life);
    // A mirrored emitter has a negative scale, which must not make the size negative.
    const float size = Draw(random, settings.size) * std::abs(emitter.scale.x);
    const float rotation = Draw(random, settings.rotation);
    const float spin = Draw(random, settings.spin);
    const Color color = settings.palette.empty() ? White : random.Pick(settings.palette);
    const int sprite = random.Range(0, Count(settings.sprites));
    return {.particle = {.position = emitter.position + offset,
                         .velocity = velocity,
                         .life = life,
                         .rotation = rotation,
                         .spin = spin},
            .look = {.size = size, .color = color, .sprite = sprite}};
}

void Particle::Orbit(float seconds, const ParticleSettings& settings, const EmitterPose& emitter) {
    const bool facesScreen = emitter.isFlat || settings.shape == EmitterShape::Circle;
    const Quat turn =
        AngleAxis(settings.orbit * seconds, facesScreen ? glm::cross(Right, emitter.screenUp) : Up);
    position = emitter.position + turn * (position - emitter.position);
    // The velocity turns along with the position, so that the next Move carries on round the
    // curve.
    velocity = turn * velocity;
}

void ParticleList::Reserve(size_t capacity) {
    if (capacity <= _capacity) {
        return;
    }
    // Neither kind needs its destructor, so the list drops them with their block.
    static_assert(std::is_trivially_destructible_v<Particle> &&
                  std::is_trivially_destructible_v<ParticleLook>);
    // At least doubles: with room for 8, asking for 9 gives 16, while asking for 40 gives 40.
    const auto room = static_cast<std::uint32_t>(std::max<size_t>(capacity, 2 * size_t{_capacity}));
    auto block =
        std::make_unique_for_overwrite<std::byte[]>(room * (sizeof(Particle) + sizeof(ParticleLook)));
    // Copied while `_block` and `_capacity` are still the old ones, as LooksAt works out its place
    // from both. Spans taken before a growth point into the block that is dropped.
    std::uninitialized_copy_n(ParticlesAt(), _count, reinterpret_cast<Particle*>(block.get()));
    std::uninitialized_copy_n(LooksAt(), _count,
                              reinterpret_cast<ParticleLook*>(block.get() + room * sizeof(Particle)));
    _block = std::move(block);
    _capacity = room;
}

void ParticleList::Add(const Particle::New& born) {
    if (_count == _capacity) {
        Reserve(_count + 1);
    }
    std::construct_at(ParticlesAt() + _count, born.particle);
    std::construct_at(LooksAt() + _count, born.look);
    ++_count;
}

void ParticleList::RemoveSpent() {
    Particle* particles = ParticlesAt();
    ParticleLook* looks = LooksAt();
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < _count; ++i) {
        if (!particles[i].IsSpent()) {
            // `kept` never passes `i`, so no entry is overwritten before it is read. With the
            // second of four spent, the third and fourth each move down one.
            particles[kept] = particles[i];
            looks[kept] = looks[i];
            ++kept;
        }
    }
    _count = kept;
}

}  // namespace engine
