#pragma once

#include <optional>
#include <vector>

#include "Game/Boot/GameData/Models/RecordModel.h"
#include "Game/Boot/GameData/Records/PlayerTasksData.h"

namespace boot {

/// The state of each activated task and of each task section; the rules belong to the quests.
class PlayerTaskModel final : public RecordModel<PlayerTasksData> {
public:
    using RecordModel::RecordModel;

    const engine::OrderedMap<std::string, PlayerTaskData>& Tasks() const { return _data.Tasks; }
    /// The live entry, valid until the task is removed; or null.
    const PlayerTaskData* GetTaskData(const std::string& taskId) const { return _data.Tasks.Find(taskId); }
    /// The ids of the tasks in that state.
    std::vector<std::string> GetTasks(PlayerTaskStateType stateType) const;

    /// Starts the task afresh; logs an error and changes nothing while it is active.
    void ActivateTask(const std::string& taskId, int startValue);
    void RemoveTask(const std::string& taskId) { _data.Tasks.Remove(taskId); }
    /// These two do nothing for a task without an entry.
    void SetState(const std::string& taskId, PlayerTaskStateType stateType);
    void SetTaskProgress(const std::string& taskId, int progress);

    /// The live entry, or null.
    const SectionTaskData* GetSectionData(PlayerTaskSectionType sectionType) const;
    void SetChestRewardState(PlayerTaskSectionType sectionType, RewardCollectionState state);
    /// When the section's current period began, in UTC Unix milliseconds.
    std::optional<int64_t> GetSectionActivationTime(PlayerTaskSectionType sectionType) const;
    void SetSectionActivationTime(PlayerTaskSectionType sectionType, int64_t unixTimeMilliseconds);
};

}  // namespace boot
