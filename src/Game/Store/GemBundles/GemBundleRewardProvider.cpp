/*
 * Rolls the gems of one chest and merges the gems of several rolls into one reward per gem id.
 * Neither method changes what it is given; the merge builds new rewards through the factory.
 */
#include "Game/Store/GemBundles/GemBundleRewardProvider.h"

#include "Engine/Core/OrderedMap.h"

namespace store {

GemRewards GemBundleRewardProvider::CalculateGemRewards(const std::vector<boot::GemChance>& gemChances,
                                                        boot::RareType ifEmptyDrop, int maxCount,
                                                        std::optional<boot::RareType> grantedRarity) const {
    // A due guarantee bypasses `gemChances`, `ifEmptyDrop` and `maxCount` altogether.
    if (grantedRarity) {
        return {_gemRewardProvider.GetRandomGemReward(*grantedRarity)};
    }
    return _gemRewardProvider.CalculateGemRewards(gemChances, ifEmptyDrop, maxCount);
}

GemRewards GemBundleRewardProvider::CombineGemRewards(const GemRewards& rewards) const {
    engine::OrderedMap<std::string, int> counts;
    // Counts of the same id add up: rewards of 2 and 3 for one gem become a single reward of 5.
    for (const auto& reward : rewards) {
        counts[reward->GemRow.id] += reward->Count;
    }
    GemRewards combined;
    for (const auto& [gemId, count] : counts) {
        combined.push_back(_rewardFactory.CreateGemReward(gemId, count));
    }
    return combined;
}

}  // namespace store
