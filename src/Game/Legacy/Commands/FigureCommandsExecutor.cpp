/*
 * Drives a queue of commands: each one's completion event pops it, announces it and starts the
 * next.
 */
#include "Game/Legacy/Commands/FigureCommandsExecutor.h"

#include "Engine/Core/ScopeExit.h"

namespace legacy {

void FigureCommandsExecutor::Execute(std::shared_ptr<IFigureCommand> command) {
    _queue.push_back(std::move(command));
    if (_queue.size() == 1 && !_isAnnouncing) {
        StartNext();
    }
}

void FigureCommandsExecutor::StartNext() {
    if (_queue.empty()) {
        OnAllExecuted.Raise();
        return;
    }
    const std::shared_ptr<IFigureCommand> command = _queue.front();
    command->OnExecuted.Subscribe(this, &FigureCommandsExecutor::OnCommandExecuted);
    command->Execute();
}

void FigureCommandsExecutor::OnCommandExecuted() {
    // This copy keeps the command alive after the pop, so that it can still be unsubscribed from.
    const std::shared_ptr<IFigureCommand> command = _queue.front();
    _queue.pop_front();
    command->OnExecuted.Unsubscribe(this);
    {
        // The queue may be empty here; without the flag, a command given by a listener would start
        // twice.
        _isAnnouncing = true;
        const engine::ScopeExit done([this] { _isAnnouncing = false; });
        OnExecuted.Raise();
    }
    StartNext();
}

}  // namespace legacy
