#pragma once

#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace rewards {

/// Makes rewards, and turns saved records into rewards and back. It has no state.
class RewardFactory {
public:
    std::shared_ptr<CurrencyReward> CreateCurrencyReward(boot::CurrencyType currencyType, int count) const;
    std::shared_ptr<ScrollReward> CreateScrollReward(boot::SpellId spellId) const;
    std::shared_ptr<UniversalShardsReward> CreateUniversalShardReward(boot::RareType rareType,
                                                                      int count) const;
    std::shared_ptr<IndividualShardReward> CreateIndividualShardReward(boot::SpellId spellId,
                                                                       int count) const;
    std::shared_ptr<RandomIndividualShardReward> CreateRandomIndividualShardReward(
        boot::RareType rareType, int count, boot::SpellId spellId) const;
    std::shared_ptr<ProgressReward> CreateProgressReward(boot::ProgressType progressType, int count) const;
    std::shared_ptr<SkipitsReward> CreateSkipitsReward(int count) const;
    std::shared_ptr<BlueprintReward> CreateBlueprintReward(boot::GearType gearType,
                                                           boot::GearKitType gearKitType, int count) const;
    /// Logs an error and gives null for an id that the gem table lacks.
    std::shared_ptr<GemReward> CreateGemReward(const std::string& gemId, int count) const;
    /// A chest with a fresh id.
    std::shared_ptr<ChestReward> CreateChestReward(RewardList rewards, boot::ChestType chestType) const;

    std::shared_ptr<ChestReward> CreateChestReward(const boot::ChestRewardData& rewardData) const;
    /// Logs an error and gives null for a record that is not of one reward.
    RewardPtr CreateRewardFromData(const boot::IRewardData& rewardData) const;
    /// These two give the rewards grouped by kind, without those that cannot be made.
    RewardList CreateChestRewardsFromData(const boot::ChestRewardData& chestRewardData) const;
    RewardList CreateRewards(const boot::RewardsData& rewardsData) const;

    /// Throws for a missing reward.
    static boot::RewardsData SerializeRewards(const RewardList& rewards);

private:
    template <class... Records>
    RewardList TryGetRewardsFromData(const std::vector<Records>&... arrays) const;
};

/// Appends a reward, if there is one.
inline void AddIfAny(RewardList& rewards, RewardPtr reward) {
    if (reward) {
        rewards.push_back(std::move(reward));
    }
}

/// Appends rewards of any one kind.
template <class Kind>
void AddAll(RewardList& rewards, const std::vector<std::shared_ptr<Kind>>& more) {
    rewards.insert(rewards.end(), more.begin(), more.end());
}

}  // namespace rewards
