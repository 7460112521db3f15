/*
 * Runs a frame as a fixed sequence of events. Time advances first, because the steps after it read
 * the new delta. A listener's error is logged and does not stop the frame.
 */
#include "Engine/Core/FrameLoop.h"

#include "Engine/Core/Registry.h"
#include "Engine/Core/Time.h"

namespace engine {

Event<>& FrameLoop::On(Phase phase) {
    return Single<FrameLoop>()._phases[static_cast<size_t>(phase)];
}

void FrameLoop::Step(float realSeconds) {
    Time::BeginFrame(realSeconds);
    Run(Phase::Input);
    Run(Phase::Posted);
    // Less than a full step waits for the next frame: with steps of 0.02, a backlog of 0.05 runs
    // physics twice and leaves about 0.01.
    for (_unsimulated += Time::Delta(); _unsimulated >= Time::FixedDelta; _unsimulated -= Time::FixedDelta) {
        Run(Phase::Physics);
    }
    if (Time::Delta() > 0) {
        Run(Phase::Agents);
    }
    for (Phase phase :
         {Phase::FirstUpdates, Phase::Updates, Phase::Routines, Phase::Animation, Phase::LateUpdates,
          Phase::Layout, Phase::EndOfFrame, Phase::Destruction, Phase::Drawing}) {
        Run(phase);
    }
}

void FrameLoop::Run(Phase phase) const {
    _phases[static_cast<size_t>(phase)].RaiseGuarded();
}

}  // namespace engine
