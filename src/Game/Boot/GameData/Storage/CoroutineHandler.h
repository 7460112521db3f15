#pragma once

#include "Engine/Scene/SingleComponent.h"

namespace boot {

/// Runs the routines of plain objects, and those that must outlive their scene. It is made on first use.
class CoroutineHandler final : public engine::SingleComponent<CoroutineHandler> {
public:
    static CoroutineHandler& Host();
    static engine::RoutineHandle StartRoutine(engine::Routine routine);
    /// An empty handle is ignored.
    static void StopRoutine(const engine::RoutineHandle& handle) { handle.Stop(); }
};

}  // namespace boot
