#pragma once

#include <array>

#include "Engine/Core/Event.h"

namespace engine {

/// The steps of a frame, in order.
enum class Phase {
    Input,
    Posted,   // finished worker tasks, posted work, scene loads
    Physics,  // once per `Time::FixedDelta` of game time, so 0 or more times a frame
    Agents,   // skipped while game time stands still
    FirstUpdates,
    Updates,
    Routines,
    Animation,
    LateUpdates,
    Layout,
    EndOfFrame,
    Destruction,
    Drawing,
};

/// Runs a frame by raising its phases. The engine's systems subscribe to the phase they work in.
class FrameLoop {
public:
    static Event<>& On(Phase phase);

    void Step(float realSeconds);

private:
    void Run(Phase phase) const;

    std::array<Event<>, static_cast<size_t>(Phase::Drawing) + 1> _phases;
    double _unsimulated = 0;  // game seconds that physics has yet to step through
};

}  // namespace engine
