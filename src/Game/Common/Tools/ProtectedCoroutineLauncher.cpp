/*
 * Starts a routine only when none is running, and honours a stop requested while the start is
 * still under way.
 */
#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"

namespace common {

engine::RoutineHandle ProtectedCoroutineLauncher::StartCoroutine(engine::Component& context,
                                                                 engine::Routine routine) {
    if (!IsCoroutineRunning()) {
        _isStarting = true;
        _isStopWanted = false;
        _handle = context.Start(std::move(routine));
        _isStarting = false;
        // A stop from within the first step reached only the old handle, so it is repeated here.
        if (_isStopWanted) {
            _handle.Stop();
        }
    }
    return _handle;
}

void ProtectedCoroutineLauncher::StopCoroutine() {
    _isStopWanted = true;
    _handle.Stop();
}

}  // namespace common
