#pragma once

#include <optional>
#include <vector>

#include "Game/Rewards/Generation/GemRewardProvider.h"

namespace store {

using GemRewards = rewards::GemRewardProvider::Gems;

/// Rolls the gems of a gem bundle's chests.
class GemBundleRewardProvider {
public:
    /// One chest. A `grantedRarity` replaces the roll with one gem of that rarity.
    GemRewards CalculateGemRewards(const std::vector<boot::GemChance>& gemChances, boot::RareType ifEmptyDrop,
                                   int maxCount, std::optional<boot::RareType> grantedRarity) const;
    /// A new reward for each gem, in the order of first appearance, with the sum of its counts.
    GemRewards CombineGemRewards(const GemRewards& rewards) const;

private:
    rewards::RewardFactory _rewardFactory;
    rewards::GemRewardProvider _gemRewardProvider{_rewardFactory};
};

}  // namespace store
