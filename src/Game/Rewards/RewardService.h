#pragma once

#include <functional>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Rewards/RewardEventArgs.h"
#include "Game/Rewards/RewardProvider.h"

namespace flow {
class MainScreenLoader;
}

namespace store {
class AdPlacementsConfig;
}

namespace rewards {

class DropRewardCalculator;
class ProgressService;
class RewardProcessor;

/// How the main screens collect rewards and hear of them. When they open after a match, it applies the
/// match's experience, once, and draws its drops, anew at each start until they are collected.
class RewardService final : public engine::Component {
public:
    /// Made on first use, so that another object's "created" hook may ask for it.
    rewards::RewardProvider& RewardProvider();
    engine::Ref<rewards::RewardProcessor> RewardProcessor() const { return rewardProcessor; }

    /// Whether the stored match result, if any, has been processed and its advertisement has ended.
    bool IsReady() const { return _isReady; }
    /// The last match's result as stored, and with its drops; both until `CollectMatchRewards`.
    std::optional<battlefield::MatchProgressResultData> MatchResult() const;
    const std::optional<MatchResultsEventArgs>& CalculatedMatchResult() const {
        return _calculatedMatchResult;
    }

    /// Grants the rewards and forgets the match; an empty list does neither. It raises no event.
    engine::Routine CollectMatchRewards(RewardList rewards);
    /// These two do nothing, and do not call back, for a step that is collected or has no rewards.
    engine::Routine CollectLevelRewardsRoutine(int level, std::function<void()> callback);
    engine::Routine CollectRatingRewards(int rating, std::function<void()> callback);
    engine::Routine CollectProductRewards(RewardList rewards,
                                          std::shared_ptr<const store::ProductDataBase> singleProductData);
    engine::Routine CollectRewards(RewardList rewards, std::string source, bool needRewardsScreen);
    /// Grants and saves without telling anyone.
    engine::Routine CollectRewardsRoutine(RewardList rewards, std::string source);

    RewardList CreateRewards(const boot::RewardsData& rewardsData) const {
        return _rewardFactory.CreateRewards(rewardsData);
    }
    /// The held chests as new objects, in the order in which they are opened.
    std::vector<std::shared_ptr<ChestReward>> GetPlayerChests() const;
    /// Takes a held chest away unopened.
    engine::Routine RemoveChest(std::shared_ptr<ChestReward> chestReward);
    void LogRewards(const std::string& source) const;

    engine::Event<> OnReady;
    engine::Event<const MatchResultsEventArgs&> OnMatchResult;
    engine::Event<const LevelRewardsEventArgs&> OnReceivedLevelRewards;
    engine::Event<const RatingRewardsEventArgs&> OnReceivedRatingRewards;
    engine::Event<const ProductRewardsEventArgs&> OnReceivedProductRewards;
    engine::Event<const SimpleRewardsEventArgs&> OnReceivedRewards;

private:
    void WhenCreated() override;
    void FirstUpdate() override { Start(ProcessMatchResult()); }

    engine::Routine ProcessMatchResult();
    engine::Routine CalculateMatchResultRoutine();
    engine::Routine ApplyMatchProgress(battlefield::MatchProgressResultData result);
    RewardList CalculateMatchRewards(const battlefield::MatchProgressResultData& result) const;
    engine::Routine SetLeastMatchRewardsRoutine(std::optional<boot::RewardsData> rewardsData);
    engine::Routine TryToShowAd();

    engine::Ref<rewards::RewardProcessor> rewardProcessor;
    engine::Ref<ProgressService> progressService;
    engine::Ref<flow::MainScreenLoader> mainScreenLoader;
    engine::Ref<DropRewardCalculator> dropRewardCalculator;
    engine::Ref<store::AdPlacementsConfig> adPlacementsConfig;

    RewardFactory _rewardFactory;
    std::optional<rewards::RewardProvider> _rewardProvider;
    std::optional<MatchResultsEventArgs> _calculatedMatchResult;
    bool _isReady = false;

    ENGINE_FIELDS(RewardService, rewardProcessor, progressService, mainScreenLoader, dropRewardCalculator,
                  adPlacementsConfig)
};

}  // namespace rewards
