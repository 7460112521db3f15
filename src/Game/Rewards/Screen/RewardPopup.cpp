/*
 * Builds the list of received rewards and lets the player tap through it. Each entry first hides
 * the optional blocks, then turns on those that suit its source, and ends in ShowRewards, which
 * stores the callback, fills a row or a grid and plays the timeline. A tap goes to OnContinueTap,
 * which skips the running timeline or, once it has stopped, hands control back through the
 * callback.
 */
#include "Game/Rewards/Screen/RewardPopup.h"

#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Rewards/Items/RewardItem.h"
#include "Game/Rewards/Items/SpellRewardItem.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Rewards/Progressions/RanksConfig.h"
#include "Game/Rewards/RankLadder/RankBadge.h"
#include "Game/Rewards/Screen/RewardPopupBlocks.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace rewards {

ENGINE_REGISTER(RewardPopup, &RewardPopup::OnContinueTap)

namespace {

// Four rewards still fit the row; a fifth moves the whole list to the grid.
constexpr size_t MostRewardsInRow = 4;
constexpr int FallbackHealth = 100;

}  // namespace

void RewardPopup::OnReceivedRewards(const SimpleRewardsEventArgs& args, Callback callback) {
    HideAllAdditionalBlocks();
    ShowRewards(args.Rewards, std::move(callback), false);
}

void RewardPopup::OnReceivedProductRewards(const ProductRewardsEventArgs& args, Callback callback) {
    HideAllAdditionalBlocks();
    ShowLevelBar();
    ShowRewards(args.Rewards, std::move(callback), false);
}

void RewardPopup::OnReceivedMatchRewards(const MatchResultsEventArgs& args, Callback callback) {
    HideAllAdditionalBlocks();
    ShowLevelBar();
    ShowHealthGain();
    ShowRewards(args.Rewards, std::move(callback), false);
}

// RewardView has doubled the counts before it calls this; the flag is passed on to the items
// besides.
void RewardPopup::OnCollectMatchRewardsDouble(const RewardList& rewards, Callback callback) {
    HideAllAdditionalBlocks();
    ShowLevelBar();
    ShowRewards(rewards, std::move(callback), true);
}

void RewardPopup::OnReceivedLevelRewards(const LevelRewardsEventArgs& args, Callback callback) {
    HideAllAdditionalBlocks();
    levelEmblemView->Show(args.LevelCollected);
    ShowRewards(args.Rewards, std::move(callback), false);
}

void RewardPopup::OnReceivedRatingRewards(const RatingRewardsEventArgs& args, Callback callback) {
    HideAllAdditionalBlocks();
    rankBadge->ShowRating(*ranksConfig, args.Rating);
    rankBadge->Owner().SetActive(true);
    ShowRewards(args.Rewards, std::move(callback), false);
}

void RewardPopup::OnContinueTap() {
    if (playableDirector->IsPlaying()) {
        playableDirector->SkipToEnd();
    } else if (const Callback callback = std::exchange(_allRewardsShowedCallback, {})) {
        callback();
    }
}

void RewardPopup::HideAllAdditionalBlocks() {
    levelEmblemView->Hide();
    rankBadge->Owner().SetActive(false);
    progressBarView->Owner().SetActive(false);
    healthRewardView->Owner().SetActive(false);
    if (productView) {
        productView->SetActive(false);
    }
}

void RewardPopup::ShowLevelBar() {
    const PlayerProgressState& state = progressService->PlayerProgressState();
    // The bar has to be active before StartAnimation, which does nothing on an inactive object,
    // and SetProgress has to come first because it stores the goal that the animation measures
    // against.
    progressBarView->Owner().SetActive(true);
    progressBarView->SetProgress(state.Level, state.CurrentLevelExperience, state.NextLevelExperienceGoal);
    progressBarView->StartAnimation(state.CurrentLevelExperience, state.NextLevelExperienceGoal);
}

void RewardPopup::ShowHealthGain() {
    const PlayerProgressState& state = progressService->PlayerProgressState();
    if (state.PreviousLevel >= state.Level) {
        return;
    }
    // A previous level of 0 is looked up as level 1. If that level has 100 health and the maximum
    // is now 120, the view gets 100 and a growth of 20; equal values leave the block hidden.
    const int previous =
        progressService->TryGetHealthForLevel(std::max(state.PreviousLevel, 1)).value_or(FallbackHealth);
    const int current = boot::GameDataService::Instance().PlayerProgress().GetMaxHealthPoints();
    if (current != previous) {
        healthRewardView->ShowHealthGrow(previous, std::abs(current - previous));
    }
}

void RewardPopup::ShowRewards(const RewardList& rewards, Callback callback, bool isDoubleReward) {
    _allRewardsShowedCallback = std::move(callback);
    const bool needsGrid = rewards.size() > MostRewardsInRow;
    rewardsContainer->SetActive(!needsGrid);
    gridContainer->SetActive(needsGrid);
    engine::SceneObject& container = needsGrid ? *rewardsContainerGrid : *rewardsContainer;
    // Old items are cleared from the chosen container alone; the other is hidden and is emptied
    // when its turn comes.
    container.DestroyChildren();
    for (const RewardPtr& reward : rewards) {
        AddItem(reward, container, isDoubleReward);
    }
    playableDirector->SetTimeline(showAllRewardsTimeline);
    playableDirector->Play();
}

// A scroll is shown as its spell's progress, so it needs the spell's entry in the collection.
// Without one the item is logged and left out, and the rest of the list still appears.
void RewardPopup::AddItem(const RewardPtr& reward, engine::SceneObject& container, bool isDoubleReward) {
    const auto* scroll = reward->As<ScrollReward>();
    if (!scroll) {
        PrefabOf(*reward).Instantiate(container)->Initialize(reward, isDoubleReward);
    } else if (const auto spell = spellCollectionConfig->GetSpell(scroll->SpellId)) {
        spellProgressPrefab.Instantiate(container)->Initialize(*spell);
    } else {
        common::Logger::LogError(this, engine::Format("Unknown spell: {0}", scroll->SpellId));
    }
}

// The kinds are tested in order and the first match wins; a reward that matches none gets the
// general prefab.
const engine::Template<RewardItemBase>& RewardPopup::PrefabOf(const Reward& reward) const {
    if (reward.As<ChestReward>()) {
        return rewardsPrefabForChest;
    }
    if (reward.As<GemReward>()) {
        return gemRewardsPrefab;
    }
    if (ShardSpellOf(reward)) {
        return rewardItemForShards;
    }
    return reward.As<BlueprintReward>() ? rewardPrefabForBlueprint : rewardsPrefab;
}

}  // namespace rewards
