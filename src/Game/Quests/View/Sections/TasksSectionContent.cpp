/*
 * Keeps at most one card per task of a section and turns taps on the cards into reward payouts.
 * Initialize builds the cards from the stored records and joins the task manager's listeners;
 * after that, manager events find a card by task id in _views and redraw it. A tap goes the other
 * way: the card's event reaches OnCollectButtonTap, which starts Collect on the manager. Dispose
 * ends the listening.
 */
#include "Game/Quests/View/Sections/TasksSectionContent.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Quests/PlayerTaskManager.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/RewardSource.h"

namespace quests {
namespace {

const boot::PlayerTaskData* RecordOf(const PlayerTask& task) {
    return boot::GameDataService::Instance().PlayerTasks().GetTaskData(task.Id());
}

}  // namespace

using enum PlayerTaskStateType;

ENGINE_REGISTER(DailyRegularTasksSectionContent)
ENGINE_REGISTER(DailyRandomTasksSectionContent)
ENGINE_REGISTER(WeeklyTasksSectionContent)
ENGINE_REGISTER(CareerTasksSectionContent)

void TasksSectionContent::Initialize(engine::Ref<SectionTasksConfig> config) {
    _config = engine::Require(config, "config");
    Clear();
    // Clear only forgets the cards and their subscriptions, so the scene objects are removed here;
    // otherwise the new cards would be added beside the old ones.
    content->DestroyChildren();
    PlayerTaskManager::Instance()->AddListener(this);
    InstantiateViewsForSection();
}

void TasksSectionContent::Dispose() {
    PlayerTaskManager::Instance()->RemoveListener(this);
    Clear();
}

int TasksSectionContent::CountTasks(const std::vector<PlayerTaskStateType>& states) const {
    return engine::Count(PlayerTaskManager::Instance()->GetTasks(GetSectionType(), states));
}

void TasksSectionContent::OnTaskProcessed(const TaskProcessResult& result) {
    if (const auto view = _views.ValueOr(result.taskId)) {
        view->UpdateProgress(result.progress);
    }
}

void TasksSectionContent::OnTaskRewardCollected(const PlayerTask& task) {
    const engine::Ref<PlayerTaskView> view = _views.ValueOr(task.Id());
    // No card is left after Clear, and none was made for a task without a reward.
    if (!view) {
        return;
    }
    view->SetState(Collected);
    if (_config->isOneTimeTasks) {
        view->OnCollectTapAction.Unsubscribe(this);
        // Dropped from the map before the animation, so later events for this id no longer reach
        // the departing card.
        _views.Remove(task.Id());
        view->HideAnimation();
        view->Owner().DestroyAfter(view->HideDuration());
        // Waits as long as the old card takes to go: with a hide duration of 2, the card is
        // destroyed after 2 seconds and the next one is looked for after the same 2.
        PlayerTaskManager::Instance()->Start(TryShowNextTaskWithDelay(view->HideDuration()));
    }
}

void TasksSectionContent::Clear() {
    for (const auto& [id, view] : _views) {
        view->OnCollectTapAction.Unsubscribe(this);
    }
    _views.Clear();
}

void TasksSectionContent::InstantiateViewsForSection() {
    for (const PlayerTask& task :
         PlayerTaskManager::Instance()->GetTasks(GetSectionType(), {Active, CanCollect, Collected})) {
        // Skips tasks that already have a card, so this can run again to add just the new ones.
        if (!_views.Contains(task.Id())) {
            InstantiateTaskView(task, RecordOf(task)->stateType, RecordOf(task)->ProgressValue);
        }
    }
}

void TasksSectionContent::InstantiateTaskView(const PlayerTask& task, PlayerTaskStateType stateType,
                                              int progress) {
    const rewards::RewardPtr reward = TaskCardView::FirstRewardOf(task, *rewardService, *this);
    if (!reward) {
        return;
    }
    // Initialize switches the reward display on and sets the progress to 0, so the real state and
    // progress must be applied after it.
    const engine::Ref<PlayerTaskView> view = playerTaskViewPrefab.Instantiate(content);
    view->Owner().SetName(task.Id());
    view->Initialize(task, reward);
    view->SetState(stateType);
    view->UpdateProgress(progress);
    view->OnCollectTapAction.Subscribe(this, &TasksSectionContent::OnCollectButtonTap);
    _views.Add(task.Id(), view);
}

void TasksSectionContent::TryChangeState(const PlayerTask& task, PlayerTaskStateType stateType) {
    if (const auto view = _views.ValueOr(task.Id())) {
        view->SetState(stateType);
    }
}

void TasksSectionContent::OnCollectButtonTap(PlayerTask task, rewards::RewardPtr reward) {
    // A collection changes the stored state in its first step, and a reset under way pays by itself.
    PlayerTaskManager& manager = *PlayerTaskManager::Instance();
    if (RecordOf(task) && RecordOf(task)->stateType == CanCollect && !manager.IsRefreshing()) {
        manager.Start(Collect(task, reward));
    }
}

engine::Routine TasksSectionContent::Collect(PlayerTask task, rewards::RewardPtr reward) {
    const PlayerTasksConfig& config = PlayerTaskManager::Instance()->TasksConfig();
    // Read before the first wait. For a chest with dontShowChestRewards set, isQuiet is true and
    // CollectRewards gets false as its last argument.
    const bool isQuiet =
        reward->As<rewards::ChestReward>() ? config.dontShowChestRewards : config.dontShowSimpleRewards;
    co_await PlayerTaskManager::Instance()->OnCollectReward(task);
    co_await rewardService->CollectRewards({reward}, rewards::RewardSource::PlayerTasks, !isQuiet);
}

engine::Routine TasksSectionContent::TryShowNextTaskWithDelay(float delaySeconds) {
    if (_config->activateNextTaskOnPreviousComplete) {
        co_await engine::Seconds(delaySeconds);
        // The routine runs on the manager, so this section may have been destroyed during the
        // wait.
        if (!IsDestroyed()) {
            InstantiateViewsForSection();
        }
    }
}

}  // namespace quests
