/*
 * Picks a processor by the kind of the task and passes two questions on to it: where counting
 * starts at activation, and how far the task has come.
 */
#include "Game/Quests/Validators/PlayerTaskValidator.h"

#include "Engine/Core/Format.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace quests {

PlayerTaskValidator::PlayerTaskValidator() {
    // A new task kind needs an entry here. Without one its tasks start at 0 and every check of
    // them fails.
    _processors[TaskType::Currency] = std::make_unique<CurrencyPlayerTaskProcessor>();
    _processors[TaskType::LevelRating] = std::make_unique<LevelRatingTaskProcessor>();
    _processors[TaskType::MatchResult] = std::make_unique<MatchResultTaskProcessor>();
    _processors[TaskType::CastSpell] = std::make_unique<CastSpellPlayerTaskProcessor>();
    _processors[TaskType::FreeProduct] = std::make_unique<FreeProductPlayerTaskProcessor>();
    _processors[TaskType::ChestBuy] = std::make_unique<ChestBuyPlayerTaskProcessor>();
}

const TaskProcessor* PlayerTaskValidator::GetProcessor(const PlayerTask& task) const {
    const auto found = _processors.find(task.TaskType());
    if (found == _processors.end()) {
        common::Logger::LogError(this, engine::Format("No processor for condition: {0}", task.TaskType()));
        return nullptr;
    }
    // The map keeps ownership, so the pointer is valid only as long as this validator.
    return found->second.get();
}

int PlayerTaskValidator::CalculateStartValue(const PlayerTask& task) const {
    const TaskProcessor* processor = GetProcessor(task);
    // With a statistic of 40 at activation, 45 later means a progress of 5; a task for all time
    // starts at 0 and has 45.
    return processor && !task.TrackProgressForAllTime() ? processor->CalculateCurrentValue(task) : 0;
}

TaskProcessResult PlayerTaskValidator::CheckTaskProgress(const PlayerTask& task) const {
    const TaskProcessor* processor = GetProcessor(task);
    // The error makes ProcessTasks leave the task as it is.
    return processor ? processor->CheckComplete(task) : TaskProcessResult{.error = true};
}

}  // namespace quests
