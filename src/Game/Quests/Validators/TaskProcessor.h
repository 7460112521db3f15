#pragma once

#include "Game/Quests/PlayerTask.h"

namespace quests {

struct TaskProcessResult {
    std::string taskId;
    bool complete = false;
    int progress = 0;    // not clamped: it may pass the target or be negative
    bool error = false;  // the task was not evaluated
};

/// Knows which statistic a kind of task counts. Progress is that statistic less its value at activation.
class TaskProcessor {
public:
    virtual ~TaskProcessor() = default;

    /// A failure is logged and gives a result with `error` set.
    TaskProcessResult CheckComplete(const PlayerTask& task) const;
    virtual int CalculateCurrentValue(const PlayerTask& task) const = 0;
};

class CurrencyPlayerTaskProcessor final : public TaskProcessor {
    int CalculateCurrentValue(const PlayerTask& task) const override;
};

class LevelRatingTaskProcessor final : public TaskProcessor {
    int CalculateCurrentValue(const PlayerTask& task) const override;
};

/// Of the stages, only wins are counted.
class MatchResultTaskProcessor final : public TaskProcessor {
    int CalculateCurrentValue(const PlayerTask& task) const override;
};

class CastSpellPlayerTaskProcessor final : public TaskProcessor {
    int CalculateCurrentValue(const PlayerTask& task) const override;
};

class FreeProductPlayerTaskProcessor final : public TaskProcessor {
    int CalculateCurrentValue(const PlayerTask& task) const override;
};

class ChestBuyPlayerTaskProcessor final : public TaskProcessor {
    int CalculateCurrentValue(const PlayerTask& task) const override;
};

}  // namespace quests
