#pragma once

#include <cstdint>

namespace engine {

/// The calendar clock.
class IClock {
public:
    virtual ~IClock() = default;

    /// Milliseconds since 1970, UTC.
    virtual int64_t UtcNowMs() const = 0;

    /// Told of every frame. A clock that runs by itself ignores it.
    virtual void FramePassed(double /*seconds*/) {}
};

/// A clock that moves only with the frames and when told to, for runs at a fixed step.
class SteppedClock final : public IClock {
public:
    explicit SteppedClock(int64_t startMs) : _startMs(startMs) {}

    int64_t UtcNowMs() const override { return _startMs + static_cast<int64_t>(_seconds * 1000); }
    void FramePassed(double seconds) override { Advance(seconds); }

    /// Moves the clock either way.
    void Advance(double seconds) { _seconds += seconds; }

private:
    int64_t _startMs;
    double _seconds = 0;
};

}  // namespace engine
