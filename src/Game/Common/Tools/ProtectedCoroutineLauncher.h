#pragma once

#include "Engine/Scene/Component.h"

namespace common {

/// Runs one routine at a time, so that a second tap cannot start a second purchase or collection.
/// It is idle again however the routine ends: by itself, with an error, or with its host.
class ProtectedCoroutineLauncher {
public:
    /// While a routine runs, drops the new one and returns the handle of the running one.
    engine::RoutineHandle StartCoroutine(engine::Component& context, engine::Routine routine);

    bool IsCoroutineRunning() const { return _isStarting || _handle.IsRunning(); }
    void StopCoroutine();

private:
    engine::RoutineHandle _handle;
    bool _isStarting = false;  // the routine is in its first step and has no handle yet
    bool _isStopWanted = false;
};

}  // namespace common
