#pragma once

#include <vector>

#include "Engine/Routines/Routine.h"

namespace engine {

/// Routines that end together, at the latest with the group. Every component has one.
class RoutineGroup {
public:
    RoutineGroup() = default;
    ~RoutineGroup() { StopAll(); }
    RoutineGroup(const RoutineGroup&) = delete;
    RoutineGroup& operator=(const RoutineGroup&) = delete;

    /// Runs the routine to its first wait. Its error is logged and never leaves this call.
    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    std::vector<RoutineHandle> _started;
};

}  // namespace engine
