/*
 * Keeps a state, a start value and progress for each task id, and a chest state and activation
 * time for each section. A task enters through ActivateTask, after which SetState and
 * SetTaskProgress change the entry in place. Section entries, by contrast, are added by whichever
 * setter first names the section.
 */
#include "Game/Boot/GameData/Models/PlayerTaskModel.h"

#include "Game/Boot/GameData/Models/StoredValues.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {

std::vector<std::string> PlayerTaskModel::GetTasks(PlayerTaskStateType stateType) const {
    std::vector<std::string> ids;
    for (const auto& [id, task] : _data.Tasks) {
        if (task.stateType == stateType) {
            ids.push_back(id);
        }
    }
    return ids;
}

void PlayerTaskModel::ActivateTask(const std::string& taskId, int startValue) {
    // A new id gets a default entry here, so the check below works only while the default state is
    // not Active.
    PlayerTaskData& task = _data.Tasks[taskId];
    if (task.stateType == PlayerTaskStateType::Active) {
        common::Logger::LogError(this, "Task already activated: " + taskId);
        return;
    }
    // The whole entry is replaced, so progress from an earlier run returns to its default. The
    // initializers must follow the order of the fields.
    task = {.Id = taskId, .StartValue = startValue, .stateType = PlayerTaskStateType::Active};
}

void PlayerTaskModel::SetState(const std::string& taskId, PlayerTaskStateType stateType) {
    // Find adds nothing, so a late update cannot bring back a removed task.
    if (PlayerTaskData* task = _data.Tasks.Find(taskId)) {
        task->stateType = stateType;
    }
}

void PlayerTaskModel::SetTaskProgress(const std::string& taskId, int progress) {
    if (PlayerTaskData* task = _data.Tasks.Find(taskId)) {
        task->ProgressValue = progress;
    }
}

const SectionTaskData* PlayerTaskModel::GetSectionData(PlayerTaskSectionType sectionType) const {
    return _data.Sections.Find(sectionType);
}

void PlayerTaskModel::SetChestRewardState(PlayerTaskSectionType sectionType, RewardCollectionState state) {
    _data.Sections[sectionType].ChestCollectionState = state;
}

std::optional<int64_t> PlayerTaskModel::GetSectionActivationTime(PlayerTaskSectionType sectionType) const {
    // Empty when no time was stored for the section. The bounds of StoredTime apply to the
    // returned copy and leave the record unchanged.
    return StoredTime(_data.ChallengeActivationTime, sectionType);
}

void PlayerTaskModel::SetSectionActivationTime(PlayerTaskSectionType sectionType,
                                               int64_t unixTimeMilliseconds) {
    _data.ChallengeActivationTime[sectionType] = unixTimeMilliseconds;
}

}  // namespace boot
