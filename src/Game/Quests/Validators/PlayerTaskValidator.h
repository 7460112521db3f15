#pragma once

#include <map>
#include <memory>

#include "Game/Quests/Validators/TaskProcessor.h"

namespace quests {

/// Asks the processor of a task's kind about the task. A kind without one is a logged error.
class PlayerTaskValidator {
public:
    PlayerTaskValidator();

    const TaskProcessor* GetProcessor(const PlayerTask& task) const;

    /// The statistic at activation, or 0 for a task that counts all time.
    int CalculateStartValue(const PlayerTask& task) const;
    TaskProcessResult CheckTaskProgress(const PlayerTask& task) const;

private:
    std::map<TaskType, std::unique_ptr<TaskProcessor>> _processors;
};

}  // namespace quests
