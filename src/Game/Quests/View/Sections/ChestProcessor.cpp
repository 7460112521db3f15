/*
 * Derives a chest's state from the number of finished tasks and the section's record, and writes a
 * new state back to that record. The count alone decides whether the chest is locked; the record
 * only tells a collected chest from one still waiting.
 */
#include "Game/Quests/View/Sections/ChestProcessor.h"

#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Quests/PlayerTaskManager.h"

namespace quests {

using boot::RewardCollectionState;

RewardCollectionState ChestProcessor::StoredState(PlayerTaskSectionType section) {
    const boot::SectionTaskData* record =
        boot::GameDataService::Instance().PlayerTasks().GetSectionData(section);
    return record ? record->ChestCollectionState : RewardCollectionState::Locked;
}

RewardCollectionState ChestProcessor::CalculateChestState(PlayerTaskSectionType section, int currentValue,
                                                          int targetValue) {
    using enum RewardCollectionState;
    // Checked before the record, so a new period locks the chest again: at 0 of 5 a stored
    // Collected gives Locked. At 5 of 5 the same record gives Collected.
    if (currentValue < targetValue) {
        return Locked;
    }
    return StoredState(section) == Collected ? Collected : Unlocked;
}

engine::Routine ChestProcessor::SaveChestStateRoutine(PlayerTaskSectionType sectionType,
                                                      RewardCollectionState state) {
    boot::PlayerTaskModel& tasks = boot::GameDataService::Instance().PlayerTasks();
    tasks.SetChestRewardState(sectionType, state);
    co_await tasks.ApplyChanges();
}

void ChestProcessor::SaveChestState(PlayerTaskSectionType sectionType, RewardCollectionState state) {
    // The caller does not wait for the save, and the routine runs on the manager, not on the page
    // that asked.
    PlayerTaskManager::Instance()->Start(SaveChestStateRoutine(sectionType, state));
}

}  // namespace quests
