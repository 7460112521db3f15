/*
 * Gathers the reached levels whose reward is still locked and unlocks each of them. The check and
 * Launch both build the list from the current state, so Launch does not depend on a stored result.
 */
#include "Game/Boot/Patches/PlayerProgressPatch.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace boot {

ENGINE_REGISTER(PlayerProgressPatch)

bool PlayerProgressPatch::Launch() {
    for (int level : LockedLevels()) {
        GameDataService::Instance().PlayerResources().UnlockLevelReward(level);
    }
    return true;
}

engine::Routine PlayerProgressPatch::Save() {
    return GameDataService::Instance().PlayerResources().ApplyChanges();
}

// Both ends count: at level 4 it looks at levels 2, 3 and 4, while at level 1 the loop does not
// run and the list is empty.
std::vector<int> PlayerProgressPatch::LockedLevels() {
    const PlayerResourcesModel& resources = GameDataService::Instance().PlayerResources();
    std::vector<int> levels;
    for (int level = StartFromLevel; level <= LevelsToWalk(); ++level) {
        if (resources.GetLevelRewardState(level) == RewardCollectionState::Locked) {
            levels.push_back(level);
        }
    }
    return levels;
}

}  // namespace boot
