#pragma once

#include "Engine/Routines/Routine.h"
#include "Game/Quests/Validators/TaskProcessor.h"

namespace quests {

/// What the task screens hear from the manager. Override what you need.
class IPlayerTaskEventListener {
public:
    virtual ~IPlayerTaskEventListener() = default;

    virtual void OnTaskComplete(const PlayerTask&, PlayerTaskStateType) {}
    virtual void OnTaskActivated(const PlayerTask&, PlayerTaskStateType) {}
    /// A reset is about to remove a task that waits to be collected.
    virtual engine::Routine OnNeedToForceCollect(PlayerTask) { return {}; }
    /// A section has been reset.
    virtual void OnReinitializeRequested() {}
    virtual void OnTaskProcessed(const TaskProcessResult&) {}
    virtual void OnTaskRewardCollected(const PlayerTask&) {}

    /// True for the listener whose `OnNeedToForceCollect` pays. A reset that owes a reward waits for it.
    virtual bool PaysRewards() const { return false; }
};

}  // namespace quests
