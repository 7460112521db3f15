#pragma once

#include <deque>
#include <memory>

#include "Engine/Core/Event.h"

namespace legacy {

/// Something a figure does, which may take time.
class IFigureCommand {
public:
    virtual ~IFigureCommand() = default;

    virtual void Execute() = 0;

    engine::Event<IFigureCommand*> OnExecuted;
};

/// Runs commands strictly one at a time, in the order given.
class FigureCommandsExecutor final : public engine::Object {
public:
    void Execute(std::shared_ptr<IFigureCommand> command);

    /// One command has finished. A command given from here waits its turn.
    engine::Event<> OnExecuted;
    /// The queue has run empty.
    engine::Event<> OnAllExecuted;

private:
    void StartNext();
    void OnCommandExecuted();

    std::deque<std::shared_ptr<IFigureCommand>> _queue;  // the running command stays at its head
    bool _isAnnouncing = false;
};

}  // namespace legacy
