/*
 * Builds the ladder's rows once, on the first update, and from then on only refreshes them. A
 * change of progress, the closing of the reward view and the page turning visible each ask for a
 * refresh that may scroll, while the callback of a grant asks for one that does not. Every refresh
 * that finds rows reads their reward states anew from the game data.
 */
#include "Game/Rewards/LevelLadder/ProgressView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/ScrollView.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/Adaptive/ScrollViewFocusFunctions.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/LevelLadder/LevelRewardsView.h"
#include "Game/Rewards/LevelLadder/ProgressStatistics.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/Screen/RewardView.h"
#include "Game/Tutorial/Scenario/ScenarioConfig.h"

namespace rewards {

using boot::GameDataService;

ENGINE_REGISTER(ProgressView)

namespace {

constexpr int FirstLevel = 2;

}  // namespace

// If the page turns visible before the rows exist, `Refresh` returns at once, and `FirstUpdate`
// makes the first full pass.
void ProgressView::WhenEnabled() {
    container->visibilityChanged.SubscribeWhileEnabled(this, &ProgressView::OnVisibleCallback);
}

void ProgressView::FirstUpdate() {
    progressService->OnPlayerProgressChanged.Subscribe(this, &ProgressView::OnPlayerProgressChanged);
    rewardView->RewardsClosed.Subscribe(this, &ProgressView::OnRewardsClosed);
    levelRewardsContainer->DestroyChildren();
    // With the player at level 5 and the default counts, 5 + 4 = 9 is the last clear level and 9 +
    // 2 = 11 the last level tried, so levels 10 and 11 are in the fog.
    const int lastVisible = VisibleRewardsCount();
    for (int level = FirstLevel; level <= lastVisible + rewardsInFogCount; ++level) {
        CreateRow(level, level > lastVisible);
    }
    Refresh(true);
}

int ProgressView::VisibleRewardsCount() const {
    return progressService->PlayerProgressState().Level + futureRewardsCount;
}

void ProgressView::CreateRow(int level, bool isInFog) {
    const RewardList rewards =
        rewardService->RewardProvider().GetProgressRewards(ProgressionType::Level, level);
    // A level without rewards gets no row, so an index in `_views` does not tell the level.
    if (rewards.empty()) {
        return;
    }
    const engine::Ref<LevelRewardsView> row = levelRewardsPrefab.Instantiate(levelRewardsContainer);
    row->Owner().SetName(fmt::format("Level{}", level));
    row->Initialize(level, rewards, isInFog, level % 2 == 0, GameDataService::Instance().PlayerProgress(),
                    spellCardService);
    row->OnLevelRewardsTap.Subscribe(this, &ProgressView::OnLevelRewardsTap);
    _views.push_back(row);
    if (level <= 3 && !IsTutorialComplete()) {
        using enum tutorial::UIAnchorType;
        row->AddUIAnchor(level == 2 ? RewardPage_Level2 : RewardPage_Level3);
    }
}

void ProgressView::Refresh(bool updateScroll) {
    if (_views.empty()) {
        return;
    }
    engine::Ref<LevelRewardsView> collectable;
    // Rows start at level 2, so for a player at level 1 the first row stands in as the current
    // one.
    engine::Ref<LevelRewardsView> current = _views.front();
    for (const engine::Ref<LevelRewardsView>& row : _views) {
        const auto state = GameDataService::Instance().PlayerResources().GetLevelRewardState(row->Level());
        row->Refresh(state, row->IsInFog());
        // Rows are stored in rising order of level, so the first match is the lowest level whose
        // rewards wait.
        if (!collectable && state == boot::RewardCollectionState::Unlocked) {
            collectable = row;
        }
        if (row->Level() == progressService->PlayerProgressState().Level) {
            current = row;
        }
    }
    progressStatistics->RefreshStatistics();
    if (!updateScroll || !container || !container->IsLive()) {
        return;
    }
    // The earlier scroll has to end first, or two coroutines would move the same list.
    _scrollCoroutine.Stop();
    if (IsTutorialComplete()) {
        FocusOn(collectable ? *collectable : *current);
    } else if (current->Level() == FirstLevel) {
        // Until the tutorial is complete, the list scrolls only while the current row is the first
        // one; after that it stays where it is.
        FocusOn(*current);
    }
}

void ProgressView::FocusOn(const LevelRewardsView& row) {
    _scrollCoroutine =
        Start(common::ScrollViewFocusFunctions::FocusOnItemCoroutine(scroll, row.RectTransform(), 1));
}

bool ProgressView::IsTutorialComplete() const {
    return GameDataService::Instance().Player().IsScenarioComplete(targetScenario->scenarioId);
}

void ProgressView::OnLevelRewardsTap(int level) {
    // The callback holds a reference to this view and leaves the scroll position alone; closing
    // the reward view brings the refresh that scrolls.
    const auto refresh = [self = engine::Ref(this)] { self->Refresh(false); };
    _protectedCoroutineLauncher.StartCoroutine(*this,
                                               rewardService->CollectLevelRewardsRoutine(level, refresh));
}

void ProgressView::OnVisibleCallback(ui::Visibility visibility) {
    if (visibility == ui::Visibility::Visible) {
        Refresh(true);
    }
}

}  // namespace rewards
