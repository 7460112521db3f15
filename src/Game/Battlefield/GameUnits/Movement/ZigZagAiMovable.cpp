/*
 * Weaves towards a target by giving the agent a new destination for every leg. MoveToTarget starts
 * a routine that swings the straight heading by a sine of the time passed and waits between legs;
 * Stop halts both the agent and the routine.
 */
#include "Game/Battlefield/GameUnits/Movement/ZigZagAiMovable.h"

#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavigationAgent.h"

namespace battlefield {

ENGINE_REGISTER(ZigZagMovableConfig)
ENGINE_REGISTER(ZigZagAiMovable)

void ZigZagAiMovable::MoveToTarget() {
    // Ends the old routine first, so that two of them never steer the same agent.
    _weaving.Stop();
    if (!IsEnabled()) {
        return;
    }
    // Has to come before the routine starts, because its loop runs only while the agent isn't
    // stopped.
    agent->SetStopped(false);
    if (const std::optional<engine::Vec3> target = GetTargetPosition()) {
        // The routine gets its own copy of the target, so a point set later counts only from the
        // next MoveToTarget.
        _weaving = Start(Weave(*target));
    }
}

void ZigZagAiMovable::Stop() {
    DefaultAiMovable::Stop();
    _weaving.Stop();
}

engine::Routine ZigZagAiMovable::Weave(engine::Vec3 target) {
    const double start = engine::Time::Now();
    while (!agent->IsStopped()) {
        const engine::Vec3 position = GetTransform().Position();
        const float seconds = static_cast<float>(engine::Time::Now() - start);
        // With a magnitude of 30 and a frequency of 1, the heading is straight at the start and
        // turned by about 25 degrees after one second.
        const engine::Quat turn = engine::FromYaw(config->magnitude * std::sin(seconds * config->frequency));
        // Twice what the unit walks in a leg, so that it never arrives and halts.
        const float lead = agent->Speed() * config->waypointInterval * 2;
        agent->SetDestination(position + turn * engine::Normalized(target - position) * lead);
        co_await engine::Seconds(config->waypointInterval);
    }
}

}  // namespace battlefield
