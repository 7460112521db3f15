/*
 * Fills the window's pages with task lists and, for the daily and weekly ones, runs a chest beside
 * them. A refresh counts the finished tasks, turns the count into a chest state, saves it and
 * shows it, and then updates the tab's badge from the chest view. A tap on the chest starts a
 * routine that pays the reward, stores the chest as collected, reports it and refreshes the page.
 * The derived pages supply only the section, reward, target and source.
 */
#include "Game/Quests/View/Sections/PlayerTasksPages.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Events/ProgressEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Quests/PlayerTaskManager.h"
#include "Game/Quests/View/Sections/ChestProcessor.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/RewardSource.h"

namespace quests {
namespace {

PlayerTaskManager& Manager() {
    return *PlayerTaskManager::Instance();
}

}  // namespace

ENGINE_REGISTER(CareerPage)
ENGINE_REGISTER(DailyPage)
ENGINE_REGISTER(WeeklyPage)

void PlayerTasksPage::Initialize() {
    // The badge is updated inside the guard too, so a list that fails also skips that step.
    engine::Guarded([this] {
        for (const auto& list : sectionViews) {
            list->Initialize(Manager().GetSectionConfig(list->GetSectionType()));
        }
        UpdateNotification();
    });
}

void PlayerTasksPage::Dispose() {
    for (const auto& list : sectionViews) {
        list->Dispose();
    }
}

void PlayerTasksPage::UpdateNotification() {
    notificationView->Show(IsChestReady(), CountTasks({PlayerTaskStateType::CanCollect}));
}

int PlayerTasksPage::CountTasks(const std::vector<PlayerTaskStateType>& states) const {
    int count = 0;
    for (const auto& list : sectionViews) {
        count += list->CountTasks(states);
    }
    return count;
}

void PeriodicTasksPage::Initialize() {
    // Goes before the base call, which updates the badge and thereby asks the chest view whether
    // it is ready.
    InitializeChestIfNeed();
    PlayerTasksPage::Initialize();
}

void PeriodicTasksPage::Refresh() {
    InitializeChestIfNeed();
    // Has to run before UpdateNotification, which reads the readiness from the chest view and
    // would otherwise show the previous state.
    UpdateChestProgress();
    // GetChest must name a section that has a period, or there is no value to dereference.
    SetTimeLeft(PlayerTaskManager::GetTimeLeft(*GetFinishDateTime()));
    UpdateNotification();
}

std::optional<int64_t> PeriodicTasksPage::GetFinishDateTime() const {
    return Manager().CalculateFinishDateTime(OwnChest().section);
}

PeriodicTasksPage::Chest PeriodicTasksPage::OwnChest() const {
    // Looked up anew on each call. The result refers to the reward data inside the config, so it
    // should not be kept for later.
    return GetChest(Manager().TasksConfig());
}

void PeriodicTasksPage::WhenCreated() {
    chestRewardView->OnCollectChestTap.Subscribe(this, &PeriodicTasksPage::OnOnCollectChestTap);
}

void PeriodicTasksPage::InitializeChestIfNeed() {
    // The chest's reward is built once, so Initialize and Refresh can both call this in either
    // order.
    if (!chestRewardView->IsInitialized()) {
        chestRewardView->Initialize(rewards::RewardFactory().CreateChestReward(OwnChest().reward),
                                    OwnChest().section);
    }
}

void PeriodicTasksPage::UpdateChestProgress() {
    const Chest chest = OwnChest();
    const int finished = RecalculateChestRewardProgress();
    const boot::RewardCollectionState state =
        ChestProcessor::CalculateChestState(chest.section, finished, chest.targetCount);
    // Saved on each refresh, even when nothing changed. The main screen's badge reads this stored
    // state.
    ChestProcessor::SaveChestState(chest.section, state);
    chestRewardView->SetProgress(finished, chest.targetCount, state);
}

int PeriodicTasksPage::RecalculateChestRewardProgress() const {
    // A task counts from the moment it can be collected, and collecting it leaves the sum alone: 2
    // collectable and 3 collected make 5, as do 0 and 5.
    return CountTasks({PlayerTaskStateType::CanCollect, PlayerTaskStateType::Collected});
}

void PeriodicTasksPage::OnOnCollectChestTap(std::shared_ptr<rewards::ChestReward> chestReward,
                                            PlayerTaskSectionType sectionType) {
    // The running check keeps a second tap from paying the same chest twice. The other keeps a
    // collection from starting while the manager is renewing the tasks.
    if (!_collecting.IsRunning() && !Manager().IsRefreshing()) {
        _collecting = Manager().Start(CollectRewardRoutine(chestReward, sectionType));
    }
}

engine::Routine PeriodicTasksPage::CollectRewardRoutine(std::shared_ptr<rewards::ChestReward> chestReward,
                                                        PlayerTaskSectionType sectionType) {
    // Paid before the chest is marked as collected, so a refresh in between still finds it
    // unlocked; the handle in _collecting holds off further taps until the routine ends.
    co_await rewardService->CollectRewards({chestReward}, OwnChest().source,
                                           !Manager().TasksConfig().dontShowChestRewards);
    co_await ChestProcessor::SaveChestStateRoutine(sectionType, boot::RewardCollectionState::Collected);
    const boot::GameDataService& data = boot::GameDataService::Instance();
    const int count = data.PlayerStatistics().IncreaseTaskChestCollectedCount();
    co_await data.PlayerStatistics().ApplyChanges();
    common::Logger::Send(
        common::TaskChestCollectedEvent(engine::EnumName(sectionType), data.PlayerProgress().Level(), count));
    // The routine runs on the manager and can outlive the page, whose views Refresh would touch.
    if (!IsDestroyed()) {
        Refresh();
    }
}

PeriodicTasksPage::Chest DailyPage::GetChest(const PlayerTasksConfig& config) const {
    // The regular daily section holds the chest's state and period for the whole page, while the
    // progress counts tasks from all of the page's lists.
    return {PlayerTaskSectionType::DailyRegular, config.dailyChestReward, config.dailyChestRewardTargetCount,
            rewards::RewardSource::DailyTasksChest};
}

PeriodicTasksPage::Chest WeeklyPage::GetChest(const PlayerTasksConfig& config) const {
    return {PlayerTaskSectionType::Weekly, config.weeklyChestReward, config.weeklyChestRewardTargetCount,
            rewards::RewardSource::WeeklyTasksChest};
}

}  // namespace quests
