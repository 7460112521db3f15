/*
 * Builds the tasks from the section configs once and keeps them by id. A section query copies all
 * tasks and drops those of other sections, so callers may change the list they get.
 */
#include "Game/Quests/PlayerTaskProvider.h"

#include "Engine/Core/Checked.h"

namespace quests {

void PlayerTaskProvider::Initialize(const PlayerTasksConfig& tasksConfig) {
    for (const auto& section : tasksConfig.sections) {
        CreateTasks(*section);
    }
}

void PlayerTaskProvider::CreateTasks(const SectionTasksConfig& sectionTasksConfig) {
    for (int order = 0; order < engine::Count(sectionTasksConfig.tasks); ++order) {
        if (const auto task = PlayerTaskFactory::CreateTasks(sectionTasksConfig.GetSectionType(),
                                                             *sectionTasksConfig.tasks[order], order)) {
            // An id used in two sections belongs to the first only. Disabled configs still use up
            // an order: with the second of three disabled, the orders are 0 and 2.
            _tasks.TryAdd(task->Id(), *task);
        }
    }
}

std::vector<PlayerTask> PlayerTaskProvider::GetTasks(PlayerTaskSectionType sectionType) const {
    std::vector<PlayerTask> tasks = GetAllTasks();
    std::erase_if(tasks, [&](const PlayerTask& task) { return task.SectionType() != sectionType; });
    return tasks;
}

}  // namespace quests
