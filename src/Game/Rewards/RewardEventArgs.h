// What `RewardService` tells its listeners.
#pragma once

#include "Game/Battlefield/MatchData/MatchProgressResultData.h"
#include "Game/Rewards/Variations/Reward.h"

namespace store {
class ProductDataBase;
}

namespace rewards {

/// Unlike the others, these rewards are not granted yet.
struct MatchResultsEventArgs {
    battlefield::MatchProgressResultData ProgressResultData;
    RewardList Rewards;
};

struct LevelRewardsEventArgs {
    int LevelCollected = 0;
    RewardList Rewards;
};

struct RatingRewardsEventArgs {
    int Rating = 0;
    RewardList Rewards;
};

struct ProductRewardsEventArgs {
    std::shared_ptr<const store::ProductDataBase> singleProductData;
    RewardList Rewards;
};

struct SimpleRewardsEventArgs {
    RewardList Rewards;
    bool NeedRewardsScreen = false;
};

}  // namespace rewards
