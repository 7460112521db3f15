/*
 * Produces random numbers, points and ids from a 64-bit state that each draw advances. Game,
 * visual and id streams are separate, so draws from one leave the others' sequences unchanged.
 * `SeedRandom` restarts all three.
 */
#include "Engine/Core/Random.h"

#include <fmt/format.h>

#include "Engine/Core/Registry.h"

namespace engine {
namespace {

struct SideStreams {
    Random visual;
    Random guids;
};

}  // namespace

uint64_t Random::NextBits() {
    // SplitMix64.
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, as the difference can exceed `int`. `max` is excluded: 1 and 7 give 1 to 6.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % span));
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
    return static_cast<float>(NextBits() >> 40) / (1 << 24);
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 2 * Pi;
    // The square root spreads points evenly by area; without it they would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
    const float height = Range(-1.f, 1.f);
    const float angle = Value() * 2 * Pi;
    const float ring = std::sqrt(1 - height * height);
    return Vec3(ring * std::cos(angle), height, ring * std::sin(angle)) * std::cbrt(Value());
}

Random& GameRandom() {
    return Single<Random>();
}

Random& VisualRandom() {
    return Single<SideStreams>().visual;
}

std::string NewGuid() {
    Random& stream = Single<SideStreams>().guids;
    const uint64_t high = stream.NextBits();
    const uint64_t low = stream.NextBits();
    // The fixed 4 marks a version 4 id, and 0x8000 over 14 random bits sets its variant.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFF, 0x8000 | (low >> 50), low & 0xFFFFFFFFFFFF);
}

void SeedRandom(uint64_t seed, uint64_t launchSalt) {
    Random seeds(seed);
    GameRandom() = Random(seeds.NextBits());
    VisualRandom() = Random(seeds.NextBits());
    // The salt changes only the ids; the other streams depend on `seed` alone.
    Single<SideStreams>().guids = Random(seeds.NextBits() ^ Random(launchSalt).NextBits());
}

}  // namespace engine
