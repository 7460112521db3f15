#pragma once

#include <utility>

#include "Engine/Core/Log.h"

namespace engine {

/// Runs an action when its scope is left in any way; an error in the action is logged.
/// In a routine that is stopped it runs later, at the end of that frame.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ~ScopeExit() { Guarded(_action); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    Action _action;
};

}  // namespace engine
