#pragma once

#include "Engine/Routines/Routine.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/TaskEnums.h"

namespace quests {

/// The rule and the stored state of a section's chest.
class ChestProcessor {
public:
    /// `Locked` for a section without a record.
    static boot::RewardCollectionState StoredState(boot::PlayerTaskSectionType section);
    static boot::RewardCollectionState CalculateChestState(boot::PlayerTaskSectionType section,
                                                           int currentValue, int targetValue);

    static engine::Routine SaveChestStateRoutine(boot::PlayerTaskSectionType sectionType,
                                                 boot::RewardCollectionState state);
    /// Starts that routine on the task manager.
    static void SaveChestState(boot::PlayerTaskSectionType sectionType, boot::RewardCollectionState state);
};

}  // namespace quests
