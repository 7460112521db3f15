/*
 * Builds the ladder's rows once and afterwards only updates them. FirstUpdate picks how many steps
 * to show and makes their rows, and Refresh then sets their states, marks the current one and may
 * scroll. A tap asks the reward service to collect, and its callback refreshes the rows again. A
 * step's TargetRating is the key throughout, for its rewards, its state and its collection.
 */
#include "Game/Rewards/RankLadder/RatingView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/ScrollView.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/Adaptive/ScrollViewFocusFunctions.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/Progressions/RatingProgress.h"
#include "Game/Rewards/RankLadder/RankView.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"
#include "Game/Tutorial/Scenario/ScenarioConfig.h"

namespace rewards {

using boot::GameDataService;

ENGINE_REGISTER(RatingView, &RatingView::OnRatingChanged)

namespace {

// Matched by exact target rating, so a step moved from 150 to 160 would lose its anchor without
// any error.
std::optional<tutorial::UIAnchorType> AnchorOf(const RankData& step) {
    using enum tutorial::UIAnchorType;
    switch (step.TargetRating) {
        case 125:
            return RatingReward_Rating125;
        case 150:
            return RatingReward_Rating150;
        case 175:
            return RatingReward_Rating175;
        case 200:
            return RatingReward_Rating200;
        default:
            return std::nullopt;
    }
}

boot::RewardCollectionState StateOf(const RankData& step) {
    return GameDataService::Instance().PlayerResources().GetRankRewardState(step.TargetRating);
}

}  // namespace

void RatingView::FirstUpdate() {
    // Clears whatever the container holds, so that it ends up with just the rows made below.
    ratingRewardsContainer->DestroyChildren();
    const std::vector<RankData>& steps = RatingProgress::Ranks();
    const auto highest = std::ranges::find(
        steps, GameDataService::Instance().PlayerProgress().MaxUnlockedRank(), &RankData::TargetRating);
    // Turns an index into a count. If the highest unlocked step is at index 4, reached is 5, and
    // with 4 future and 2 fog steps 11 rows are made, or fewer if the ladder is shorter. If no
    // step matches, reached is 0 and 6 rows are made.
    const int reached = highest == steps.end() ? 0 : static_cast<int>(highest - steps.begin()) + 1;
    const int count = std::min(reached + futureRanksCount + ranksInFogCount, engine::Count(steps));
    for (int index = 0; index < count; ++index) {
        _views.push_back(CreateRankView(steps[index]));
        _views.back()->OnViewTap.Subscribe(this, &RatingView::OnRatingRewardsTap);
    }
    Refresh(true);
}

engine::Ref<RankView> RatingView::CreateRankView(const RankData& step) {
    const RewardList rewards =
        rewardService->RewardProvider().GetProgressRewards(ProgressionType::Rating, step.TargetRating);
    const auto& plainPrefab = step.IsSubRank ? subRankRowPrefab : rankRowPrefab;
    // A chest scroll among the rewards outranks the choice between rank and sub-rank rows.
    const auto& prefab =
        std::ranges::any_of(rewards, &Reward::IsChestScroll) ? cardSubRankRowPrefab : plainPrefab;
    const engine::Ref<RankView> row = prefab.Instantiate(ratingRewardsContainer);
    row->Initialize(step, rewards, StateOf(step), GameDataService::Instance().PlayerProgress(),
                    spellCardService);
    AddTutorialUIAnchorIfNeed(*row);
    return row;
}

void RatingView::AddTutorialUIAnchorIfNeed(RankView& row) const {
    const std::optional<tutorial::UIAnchorType> type = AnchorOf(row.RankData());
    // Checked only when the row is made, so completing the scenario later does not take the anchor
    // off an existing row.
    if (type && !GameDataService::Instance().Player().IsScenarioComplete(targetScenario->scenarioId)) {
        row.OnViewTap.Subscribe(&*row.AddUIAnchor(*type), &tutorial::UIAnchor::OnViewTap);
    }
}

void RatingView::Refresh(bool updateScroll) {
    // A rating change may come before the rows exist, and front() below needs at least one.
    if (_views.empty()) {
        return;
    }
    const int rating = GameDataService::Instance().PlayerProgress().Rating();
    const RankData current = RatingProgress::CalculateRankForRating(rating);
    engine::Ref<RankView> collectable;
    // Falls back to the first row when the rating is below every target.
    engine::Ref<RankView> reached = _views.front();
    for (const engine::Ref<RankView>& row : _views) {
        // Set before the test below, which asks the row for its state.
        row->SetState(StateOf(row->RankData()));
        row->SetAsCurrent(row->RankData() == current);
        if (!collectable && row->RewardCollectionState() == boot::RewardCollectionState::Unlocked) {
            collectable = row;
        }
        // The last match wins, which relies on rows in rising order: with targets 125, 150 and
        // 175, a rating of 160 ends at 150. The collectable row is instead the first match.
        if (rating >= row->RankData().TargetRating) {
            reached = row;
        }
    }
    if (updateScroll) {
        common::ScrollViewFocusFunctions::FocusOnItem(
            *scroll, *(collectable ? collectable : reached)->RectTransform());
    }
}

void RatingView::OnRatingRewardsTap(RankData step) {
    // The callback refreshes without scrolling, so collecting does not move the list under the
    // player.
    Start(rewardService->CollectRatingRewards(step.TargetRating,
                                              [self = engine::Ref(this)] { self->Refresh(false); }));
}

}  // namespace rewards
