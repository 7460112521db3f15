/*
 * Counts the objects, routines, listeners and heap bytes that the game holds at one moment. The
 * figures come from the engine's singletons, its static events and the allocator, and nothing is
 * changed by taking them.
 */
#include "Drive/Census.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Routines/RoutineScheduler.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"

namespace drive {
namespace {

using namespace engine;

size_t HeapBytes() {
#if __has_feature(address_sanitizer)
    // The address sanitizer replaces the allocator, so glibc's own statistics would miss its
    // blocks.
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // Large blocks that glibc maps separately are counted only in hblkhd, so both parts are
    // needed.
    return heap.uordblks + heap.hblkhd;
#endif
}

size_t ListenerCount() {
    const Lifecycle& lifecycle = Single<Lifecycle>();
    std::vector<const EventBase*> events{&Scenes::Loaded(), &Scenes::Unloaded(),     &Screen::Changed(),
                                         &Log::Written(),   &lifecycle.focusChanged, &lifecycle.quitting,
                                         &lifecycle.stopped};
    // Relies on Drawing being the last phase and on the phases being numbered from 0 without gaps.
    // A phase placed after it would go uncounted.
    for (int phase = 0; phase <= static_cast<int>(Phase::Drawing); ++phase) {
        events.push_back(&FrameLoop::On(static_cast<Phase>(phase)));
    }
    size_t count = 0;
    for (const EventBase* event : events) {
        count += event->ListenerCount();
    }
    return count;
}

}  // namespace

Census Census::Take() {
    // Members are initialised in this order, so the heap is measured after the list inside
    // ListenerCount has been freed.
    return {.objects = Single<World>().ObjectCount(),
            .routines = Single<RoutineScheduler>().RunningCount(),
            .listeners = ListenerCount(),
            .heapBytes = HeapBytes()};
}

std::string Census::Describe() const {
    return fmt::format("{} objects, {} routines, {} listeners, {} KB", objects, routines, listeners,
                       heapBytes / 1024);
}

}  // namespace drive
