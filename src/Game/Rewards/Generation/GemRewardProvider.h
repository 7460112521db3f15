#pragma once

#include "Game/Boot/GameData/Tables/RewardRows.h"
#include "Game/Rewards/Generation/ChanceCalculator.h"
#include "Game/Rewards/RewardFactory.h"

namespace rewards {

/// Rolls random gems by rarity, among those that the player's level allows. Everything here throws for a
/// rarity of which no gem can drop yet.
class GemRewardProvider {
public:
    using Gems = std::vector<std::shared_ptr<GemReward>>;

    explicit GemRewardProvider(RewardFactory rewardFactory = {}) : _rewardFactory(rewardFactory) {}

    /// A reward for each chance that hits: of too many the least rare, and of none one `ifEmptyDrop` gem.
    Gems CalculateGemRewards(const std::vector<boot::GemChance>& gemChances, boot::RareType ifEmptyDrop,
                             int maxCount) const;
    /// Null for a miss.
    std::shared_ptr<GemReward> RollGem(const boot::GemChance& gemChance) const;
    std::shared_ptr<GemReward> GetRandomGemReward(boot::RareType rareType) const;
    const hero::GemRow& GetRandomGem(boot::RareType rareType) const;

private:
    RewardFactory _rewardFactory;
    ChanceCalculator _chanceCalculator;
};

}  // namespace rewards
