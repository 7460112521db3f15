#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Quests/PlayerTask.h"

namespace quests {

class PlayerTaskFactory {
public:
    /// Nothing for a disabled config.
    static std::optional<PlayerTask> CreateTasks(PlayerTaskSectionType sectionType,
                                                 const PlayerTaskConfig& config, int order) {
        return config.enabled ? std::optional(PlayerTask(config, sectionType, order)) : std::nullopt;
    }
};

/// The tasks of all sections, in the order of their configs. Of two with one id, the first stays.
class PlayerTaskProvider {
public:
    void Initialize(const PlayerTasksConfig& tasksConfig);
    void CreateTasks(const SectionTasksConfig& sectionTasksConfig);

    /// The task, or null.
    const PlayerTask* GetTask(const std::string& id) const { return _tasks.Find(id); }
    std::vector<PlayerTask> GetTasks(PlayerTaskSectionType sectionType) const;
    std::vector<PlayerTask> GetAllTasks() const { return _tasks.Values(); }

private:
    engine::OrderedMap<std::string, PlayerTask> _tasks;
};

}  // namespace quests
