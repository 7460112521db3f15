#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Rewards/RewardEventArgs.h"

namespace casting {
class SpellCollectionConfig;
}
namespace engine {
class AnimationClip;
class TimelinePlayer;
}  // namespace engine

namespace rewards {

class HealthRewardView;
class LevelEmblemView;
class ProgressBarView;
class ProgressService;
class RankBadge;
class RanksConfig;
class RewardItemBase;
class SpellProgressItem;

/// The list of the rewards screen, under a block that tells where the rewards come from. Each entry builds
/// the list anew, and its callback is called once, when the player has seen the list and taps.
class RewardPopup final : public engine::Component {
public:
    using Callback = std::function<void()>;

    void OnReceivedRewards(const SimpleRewardsEventArgs& args, Callback callback);
    void OnReceivedProductRewards(const ProductRewardsEventArgs& args, Callback callback);
    void OnReceivedMatchRewards(const MatchResultsEventArgs& args, Callback callback);
    void OnCollectMatchRewardsDouble(const RewardList& rewards, Callback callback);
    void OnReceivedLevelRewards(const LevelRewardsEventArgs& args, Callback callback);
    void OnReceivedRatingRewards(const RatingRewardsEventArgs& args, Callback callback);

    void ShowDoubleRewardButton(bool isShown) { doubleRewardButton->SetActive(isShown); }
    /// While the list is still coming in, a tap only finishes that.
    void OnContinueTap();

private:
    void HideAllAdditionalBlocks();
    void ShowLevelBar();
    void ShowHealthGain();
    void ShowRewards(const RewardList& rewards, Callback callback, bool isDoubleReward);
    void AddItem(const RewardPtr& reward, engine::SceneObject& container, bool isDoubleReward);
    const engine::Template<RewardItemBase>& PrefabOf(const Reward& reward) const;

    engine::Ref<ProgressService> progressService;
    engine::Ref<engine::TimelinePlayer> playableDirector;
    engine::Ref<engine::AnimationClip> showAllRewardsTimeline;
    engine::Ref<engine::SceneObject> doubleRewardButton;
    engine::Ref<engine::SceneObject> rewardsContainer;  // the row, for a short list
    engine::Ref<engine::SceneObject> rewardsContainerGrid;
    engine::Ref<engine::SceneObject> gridContainer;  // the grid's frame
    engine::Template<SpellProgressItem> spellProgressPrefab;
    engine::Template<RewardItemBase> gemRewardsPrefab;
    engine::Template<RewardItemBase> rewardsPrefab;
    engine::Template<RewardItemBase> rewardsPrefabForChest;
    engine::Template<RewardItemBase> rewardPrefabForBlueprint;
    engine::Template<RewardItemBase> rewardItemForShards;
    engine::Ref<RanksConfig> ranksConfig;
    engine::Ref<casting::SpellCollectionConfig> spellCollectionConfig;
    engine::Ref<LevelEmblemView> levelEmblemView;
    engine::Ref<RankBadge> rankBadge;
    engine::Ref<ProgressBarView> progressBarView;
    engine::OptionalRef<engine::SceneObject> productView;
    engine::Ref<HealthRewardView> healthRewardView;

    Callback _allRewardsShowedCallback;  // empty once it has been called

    ENGINE_FIELDS(RewardPopup, progressService, playableDirector, showAllRewardsTimeline, doubleRewardButton,
                  rewardsContainer, rewardsContainerGrid, gridContainer, spellProgressPrefab,
                  gemRewardsPrefab, rewardsPrefab, rewardsPrefabForChest, rewardPrefabForBlueprint,
                  rewardItemForShards, ranksConfig, spellCollectionConfig, levelEmblemView, rankBadge,
                  progressBarView, productView, healthRewardView)
};

}  // namespace rewards
