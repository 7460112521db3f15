#pragma once

#include <cstdint>
#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/TaskEnums.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"

namespace boot {

/// A task that has been activated.
struct PlayerTaskData {
    std::string Id;
    int StartValue = 0;  // the task's counter at activation
    int ProgressValue = 0;
    PlayerTaskStateType stateType{};

    ENGINE_FIELDS(PlayerTaskData, Id, StartValue, ProgressValue, stateType)
};

struct SectionTaskData {
    RewardCollectionState ChestCollectionState = RewardCollectionState::Locked;

    ENGINE_FIELDS(SectionTaskData, ChestCollectionState)
};

/// The saved record of the player's tasks and their sections.
struct PlayerTasksData final : SavedRecord<PlayerTasksData> {
    static constexpr const char* Key = "player_tasks_data";

    engine::OrderedMap<std::string, PlayerTaskData> Tasks;
    engine::OrderedMap<PlayerTaskSectionType, SectionTaskData> Sections;
    engine::OrderedMap<PlayerTaskSectionType, int64_t> ChallengeActivationTime;  // UTC Unix milliseconds

    ENGINE_FIELDS(PlayerTasksData, Tasks, Sections, ChallengeActivationTime)
};

}  // namespace boot
