#include "Engine/Routines/RoutineGroup.h"

#include "Engine/Core/Registry.h"
#include "Engine/Routines/RoutineScheduler.h"

namespace engine {

RoutineHandle RoutineGroup::Start(Routine routine) {
    if (_started.size() == _started.capacity()) {
        std::erase_if(_started, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    }
    RoutineScheduler& scheduler = Single<RoutineScheduler>();
    const RoutineHandle handle = scheduler.Add(std::move(routine));
    // Listed first, so that a routine that switches its own host off is stopped too.
    _started.push_back(handle);
    scheduler.Begin(handle);
    return handle;
}

void RoutineGroup::StopAll() {
    for (const RoutineHandle& handle : _started) {
        handle.Stop();
    }
    _started.clear();
}

}  // namespace engine
