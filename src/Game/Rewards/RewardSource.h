#pragma once

namespace rewards {

/// Where a grant comes from, as analytics names it.
struct RewardSource {
    static constexpr const char* Match = "Match";
    static constexpr const char* Level = "Level";
    static constexpr const char* Rating = "Rating";
    static constexpr const char* Store = "Store";  // the only one that counts as bought
    static constexpr const char* Chest = "Chest";
    static constexpr const char* Offer = "Offer";
    static constexpr const char* PlayerTasks = "PlayerTasks";
    static constexpr const char* DailyTasksChest = "DailyTasksChest";
    static constexpr const char* WeeklyTasksChest = "WeeklyTasksChest";
    static constexpr const char* StageChest = "stage_chest_rewards";
    static constexpr const char* GemBundlePurchase = "GemBundlePurchase";
};

}  // namespace rewards
