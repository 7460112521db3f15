/*
 * Pairs a delay with a callback as a routine, to be awaited directly or started on a component,
 * which gives back its handle.
 */
#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace common {

/// Runs a callback after a delay of game time.
class CoroutineHelpers {
public:
    // The callback is held by value because the routine outlives the call that made it. It must
    // not be empty.
    static engine::Routine WaitForSeconds(float seconds, std::function<void()> callback) {
        co_await engine::Seconds(seconds);
        callback();
    }

    static engine::RoutineHandle StartCoroutineWaitForSeconds(engine::Component& holder, float seconds,
                                                              std::function<void()> callback) {
        return holder.Start(WaitForSeconds(seconds, std::move(callback)));
    }
};

}  // namespace common
