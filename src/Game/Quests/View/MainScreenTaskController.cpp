/*
 * Chooses one task, by state and then by section, and draws it on the main screen card. Task
 * events and the first update run the whole choice again through Refresh, while a timer tick only
 * renews the countdown and the badge. The chosen task and the end of its period are kept between
 * these calls, for the tick and for a tap on the card.
 */
#include "Game/Quests/View/MainScreenTaskController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Container.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Quests/PlayerTaskManager.h"
#include "Game/Quests/View/Sections/ChestProcessor.h"
#include "Game/Rewards/Items/RewardItem.h"
#include "Game/Rewards/RewardService.h"

namespace quests {

ENGINE_REGISTER(MainScreenPlayerTaskView, &MainScreenPlayerTaskView::OnTap)
ENGINE_REGISTER(MainScreenTaskController)

void MainScreenTaskController::WhenCreated() {
    taskView->OnTapAction.Subscribe(this, &MainScreenTaskController::TaskViewOnTapAction);
    _timer.OnTick.Subscribe(this, &MainScreenTaskController::OnTick);
    PlayerTaskManager::Instance()->AddListener(this);
}

void MainScreenTaskController::FirstUpdate() {
    _timer.Restart();
    Refresh();
}

// Nothing is paid here: the card is redrawn and the routine ends at once. The co_return is what
// makes this function a coroutine.
engine::Routine MainScreenTaskController::OnNeedToForceCollect(PlayerTask) {
    Refresh();
    co_return;
}

void MainScreenTaskController::Refresh() {
    const std::optional<PlayerTask> task = GetCurrentTask();
    // With no task in any of the three states, the card and the stored task stay as they were.
    if (!task) {
        return;
    }
    // Stored ahead of the checks below, so a tap follows the new choice even when one of them ends
    // the refresh early.
    _currentTask = task;
    const rewards::RewardPtr reward = TaskCardView::FirstRewardOf(*task, *rewardService, *this);
    if (!reward) {
        return;
    }
    taskView->Initialize(*task, reward);
    const boot::PlayerTaskData* record =
        boot::GameDataService::Instance().PlayerTasks().GetTaskData(task->Id());
    if (!record) {
        return;
    }
    taskView->SetState(record->stateType);
    taskView->UpdateProgress(record->ProgressValue);
    if (task->SectionType() == PlayerTaskSectionType::Career) {
        // Without an end, OnTick leaves the timer alone; otherwise the next tick would write a
        // countdown over the career text.
        _periodEnd.reset();
        taskView->SetText(careerTaskTimerText);
    } else {
        _periodEnd = PlayerTaskManager::Instance()->CalculateFinishDateTime(task->SectionType());
    }
    UpdateNotification();
}

void MainScreenTaskController::UpdateNotification() {
    notificationView->Show(IsAnyReadyToCollectChest(), CalculateReadyToCollectTasks());
}

void MainScreenTaskController::OnTick() {
    if (_periodEnd) {
        taskView->SetTimer(PlayerTaskManager::GetTimeLeft(*_periodEnd));
    }
    // On every tick as well, since no event tells of a chest that unlocks or is collected.
    UpdateNotification();
}

void MainScreenTaskController::TaskViewOnTapAction() {
    playerTasksView->Owner().SetActive(true);
    playerTasksView->Show();
    if (_currentTask && tabsController->IsLive()) {
        tabsController->ActivateTab(GetTabTarget(_currentTask->SectionType()));
    }
}

std::optional<PlayerTask> MainScreenTaskController::GetCurrentTask() {
    using enum PlayerTaskStateType;
    // State outweighs section: a weekly task ready to collect goes before an active career task.
    // Collected comes last, so a finished task is shown only when nothing is left to collect or
    // do.
    for (PlayerTaskStateType state : {CanCollect, Active, Collected}) {
        if (std::optional<PlayerTask> task = GetFirstTaskWithState(state)) {
            return task;
        }
    }
    return std::nullopt;
}

std::optional<PlayerTask> MainScreenTaskController::GetFirstTaskWithState(PlayerTaskStateType stateType) {
    using enum PlayerTaskSectionType;
    // Among tasks in the same state, this order of sections decides, and then the manager's own
    // order within the section.
    for (PlayerTaskSectionType section : {Career, DailyRegular, DailyRandom, Weekly}) {
        if (const auto tasks = PlayerTaskManager::Instance()->GetTasks(section, {stateType});
            !tasks.empty()) {
            return tasks.front();
        }
    }
    return std::nullopt;
}

bool MainScreenTaskController::IsAnyReadyToCollectChest() {
    // Reads the stored states and not the window's pages. An unlock therefore shows here once a
    // page's refresh has saved it.
    return std::ranges::any_of(PlayerTaskManager::Instance()->TasksConfig().sections,
                               [](const auto& section) {
                                   return ChestProcessor::StoredState(section->GetSectionType()) ==
                                          boot::RewardCollectionState::Unlocked;
                               });
}

int MainScreenTaskController::CalculateReadyToCollectTasks() {
    return engine::Count(
        boot::GameDataService::Instance().PlayerTasks().GetTasks(PlayerTaskStateType::CanCollect));
}

TabTargetType MainScreenTaskController::GetTabTarget(PlayerTaskSectionType sectionType) {
    const std::optional<DurationType> duration = PlayerTasksConfig::GetDurationType(sectionType);
    // A section without a duration has no period, and its tasks belong to the career tab. Both
    // remaining tabs are chosen by duration, not by section, so daily sections can share one tab.
    if (!duration) {
        return TabTargetType::Career;
    }
    return duration == DurationType::Daily ? TabTargetType::Daily : TabTargetType::Weekly;
}

}  // namespace quests
