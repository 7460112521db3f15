#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Engine/Core/Checked.h"
#include "Engine/Core/Math.h"

namespace engine {

/// A seeded stream of random numbers that is the same on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 0) : _state(seed) {}
    virtual ~Random() = default;

    /// An integer from `min` up to but not including `max`; `min` when the range is empty.
    /// Virtual so that a test can dictate a roll.
    virtual int Range(int min, int max);
    /// A number in 0..1, never 1.
    virtual float Value();

    float Range(float min, float max) { return min + (max - min) * Value(); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    uint64_t NextBits();

    /// One item of the list; throws when it is empty.
    template <class List>
    decltype(auto) Pick(List&& list) {
        return At(list, Range(0, Count(list)));
    }

    template <class List>
    void Shuffle(List& list) {
        for (int last = Count(list) - 1; last > 0; --last) {
            std::swap(list[last], list[Range(0, last + 1)]);
        }
    }

private:
    uint64_t _state;
};

/// The stream for everything that affects the outcome of play.
Random& GameRandom();
/// The stream for looks and sounds, so that adding a spark never changes a seeded run.
Random& VisualRandom();

/// A new identifier in the usual 8-4-4-4-12 form.
std::string NewGuid();

/// Restarts the streams. Identifiers also take `launchSalt`, so that a seeded restart repeats none.
void SeedRandom(uint64_t seed, uint64_t launchSalt);

}  // namespace engine
