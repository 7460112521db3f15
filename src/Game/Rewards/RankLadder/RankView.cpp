/*
 * Builds one row of the rank ladder and keeps its look in step with the reward state and the
 * player's rating. Initialize has to run first, because the bar and the look read the progress
 * model it stores. The reward state and the current flag are kept apart and combined by
 * GetRankRowState; the result goes to the row's own switchers through SetView and to the reward
 * items through RefreshItems. A tap sends the items to the particles, whose callback raises
 * OnViewTap. The stored reward state changes only through Initialize and SetState.
 */
#include "Game/Rewards/RankLadder/RankView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Game/Boot/GameData/Models/PlayerProgressModel.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/LevelLadder/RewardItemsView.h"
#include "Game/Rewards/Progressions/RanksConfig.h"
#include "Game/Rewards/RankLadder/RankBadge.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Variations/RewardKinds.h"
#include "Game/Rewards/Widgets/LadderRewardsParticles.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"

namespace rewards {

using enum RankRowState;

ENGINE_REGISTER(RankView, &RankView::OnTap)

void RankView::Initialize(const rewards::RankData& rankData, const RewardList& rewards,
                          boot::RewardCollectionState rewardState,
                          const boot::PlayerProgressModel& playerProgressModel,
                          engine::Ref<hero::SpellCardService> spellCardService) {
    _playerProgressModel = &playerProgressModel;
    _spellCardService = std::move(spellCardService);
    _rankData = rankData;
    // Both this and the card service must be set before the loop below, since SpawnItem reads
    // them.
    _state = rewardState;
    ratingText->SetText(std::to_string(rankData.TargetRating));
    // Items from an earlier call go from the scene and from the list together, so that
    // RefreshItems does not reach destroyed ones.
    rewardsContainer->DestroyChildren();
    _rewards.clear();
    for (const RewardPtr& reward : rewards) {
        _rewards.emplace_back(SpawnItem(reward), reward);
    }
    const std::optional<Rank> rank = ranksConfig->GetRankOf(rankData);
    // GetRankOf gives nothing when the config has no ranks, so Require stands ahead of the
    // dereference further down.
    rankBadge->Initialize(engine::Require(rank, "rank"), rankData.Level);
    // The bar and texts are filled here, but the row's own switchers wait for SetState or for
    // SetAsCurrent(true).
    UpdateBar();
    UpdateTexts(*rank, rankData);
}

engine::Ref<IRatingViewRefreshState> RankView::SpawnItem(const RewardPtr& reward) {
    // The prefabs have different item types, so a generic lambda creates each one and returns it
    // as the interface that the row keeps.
    const auto spawn = [&](const auto& prefab, const auto& shown) -> engine::Ref<IRatingViewRefreshState> {
        const auto item = prefab.Instantiate(rewardsContainer);
        // Items start with the look of a row that is not current; a later SetState or SetAsCurrent
        // refreshes them.
        item->Initialize(shown, GetRankRowState(_state, false));
        return item;
    };
    // The special kinds are tried first, because the last return takes whatever is left with the
    // plain prefab.
    if (const engine::Ref<hero::SpellCard> card = LadderCardOf(*reward, *_spellCardService)) {
        return spawn(cardRewardPrefab, *card);
    }
    if (const auto chest = std::dynamic_pointer_cast<ChestReward>(reward)) {
        return spawn(chestRewardPrefab, chest);
    }
    if (const auto* scroll = reward->As<ScrollReward>()) {
        // A scroll is shown through the card of its spell, with the same prefab as a card reward.
        return spawn(cardRewardPrefab, *_spellCardService->GetSpellCard(scroll->SpellId));
    }
    return spawn(rewardPrefab, reward);
}

RankRowState RankView::GetRankRowState(boot::RewardCollectionState state, bool isCurrent) {
    switch (state) {
        case boot::RewardCollectionState::Locked:
            // Being current makes no difference to a locked row here.
            return NotReached;
        case boot::RewardCollectionState::Unlocked:
            return isCurrent ? Current_CanCollect : Reached_CanCollect;
        case boot::RewardCollectionState::Collected:
            return isCurrent ? Current_Collected : Reached_Collected;
    }
    throw engine::ArgumentOutOfRangeError("state");
}

void RankView::SetState(boot::RewardCollectionState state) {
    _state = state;
    SetView(GetRankRowState(state, _isCurrent));
    UpdateBar();
    RefreshItems();
}

void RankView::SetAsCurrent(bool isCurrent) {
    _isCurrent = isCurrent;
    if (isCurrent) {
        // Chosen directly from the stored state, because GetRankRowState would give NotReached for
        // a locked row and hide that it is the current one.
        SetView(_state == boot::RewardCollectionState::Collected ? Current_Collected : Current_CanCollect);
    }
    RefreshItems();
}

void RankView::RefreshItems() {
    for (const auto& [item, reward] : _rewards) {
        item->Refresh(GetRankRowState(_state, _isCurrent));
    }
}

void RankView::SetView(RankRowState state) {
    RankRowState look = state;
    // An unlocked reward does not prove that the rating is there. At a rating of 90, a row with
    // target 100 logs an error and, if it has rewards, is drawn as not reached; the stored state
    // is unchanged.
    if (state == Reached_CanCollect && _playerProgressModel->Rating() < _rankData.TargetRating) {
        engine::Log::Error("Rating is not reached");
        look = NotReached;
    }
    if (_rewards.empty() && (state == Reached_CanCollect || state == Current_CanCollect)) {
        look = state == Reached_CanCollect ? Reached_Collected : Current_Collected;
    }
    SwitchAll(rankRowSwitchers, look);
}

float RankView::CalculateFill(int targetRating, int rating) {
    // The distance from the row's target in rank steps of 25, cast to float first because integer
    // division would turn 5 / 25 into 0. With target 100, a rating of 105 gives 0.2 and so a fill
    // of 0.7, 113 is capped at 1, 80 gives -0.3, and anything below 75 gives 0.
    const float steps =
        (static_cast<float>(rating) - static_cast<float>(targetRating)) / RatingConstants::RankStep;
    return steps < -1 ? 0 : std::min(1.f, 0.5f + steps);
}

void RankView::UpdateBar() {
    fillImage->SetFill(CalculateFill(_rankData.TargetRating, _playerProgressModel->Rating()));
}

void RankView::UpdateTexts(const Rank& rank, const rewards::RankData& rankData) {
    rankNameLabel->SetText(rank.name);
    rankDescriptionLabel->SetText(
        rankData.IsSubRank ? engine::Format(subRankDescriptionFormat, rankData.Level) : mainRankDescription);
}

void RankView::OnTap() {
    if (_state != boot::RewardCollectionState::Unlocked) {
        return;
    }
    LadderRewardsParticles::Items items;
    for (const auto& [item, reward] : _rewards) {
        items.emplace_back(item->Transform(), reward);
    }
    // The callback carries its own Ref to the row instead of a bare `this`, as it is called by the
    // particles and not by this method.
    ladderRewardsParticles->CollectRewards(
        std::move(items), [self = engine::Ref(this)] { self->OnViewTap.Raise(self->_rankData); });
}

engine::Ref<tutorial::UIAnchor> RankView::AddUIAnchor(tutorial::UIAnchorType type) {
    // The anchor is added to the collect button's object, so it marks the button and not the whole
    // row.
    const engine::Ref<tutorial::UIAnchor> anchor = collectButtonRect->Owner().Add<tutorial::UIAnchor>();
    anchor->SetUp(type, collectButtonRect);
    return anchor;
}

void RankView::GetAllSwitchers() {
    // Overwrites the whole list, so a switcher assigned by hand from outside the row's children is
    // dropped.
    rankRowSwitchers = Owner().GetAllInChildren<AbstractRankRowSwitcher>(engine::Search::All);
}

}  // namespace rewards
