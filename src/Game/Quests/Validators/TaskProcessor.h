#pragma once

#include "Game/Quests/PlayerTask.h"

namespace quests {

struct TaskProcessResult {
    std::string taskId;
    bool complete = false;
    int progress = 0;    // not clamped: it may pass the target or be negative
    bool error = false;  // the task was not evaluated

    bool operator==(const TaskProcessResult&) const = default;
};

/// Knows which statistic a kind of task counts. Progress is that statistic less its value at activation.
class TaskProcessor {
public:
    virtual ~TaskProcessor() = default;

    /// A failure is logged and gives a result with `error` set.
    virtual TaskProcessResult CheckComplete(const PlayerTask& task) const;
    /// 0 for a task of another kind.
    virtual int CalculateCurrentValue(const PlayerTask& task) const = 0;
};

class CurrencyPlayerTaskProcessor final : public TaskProcessor {
    /// An empty result, without an error, for a task of another kind.
    TaskProcessResult CheckComplete(const PlayerTask& task) const override;
    int CalculateCurrentValue(const PlayerTask& task) const override;
};

class LevelRatingTaskProcessor final : public TaskProcessor {
    /// An empty result, without an error, for a task of another kind.
    TaskProcessResult CheckComplete(const PlayerTask& task) const override;
    int CalculateCurrentValue(const PlayerTask& task) const override;
};

/// Of the stages, only wins are counted.
class MatchResultTaskProcessor final : public TaskProcessor {
    /// An empty result, without an error, for a task of another kind.
    TaskProcessResult CheckComplete(const PlayerTask& task) const override;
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
