/*
 * Splits the main screen's task display into a card that only shows values and reports taps, and a
 * controller that decides what to show. The controller listens to the task manager and answers
 * each event by choosing the task afresh. Its timer, driven from Update, keeps the countdown
 * running between events.
 */
#pragma once

#include "Game/Common/Tools/Timer.h"
#include "Game/Quests/IPlayerTaskEventListener.h"
#include "Game/Quests/View/Components/NotificationView.h"
#include "Game/Quests/View/Components/SectionTimer.h"
#include "Game/Quests/View/Tabs/TabsControllerView.h"
#include "Game/Quests/View/Tasks/TaskCardView.h"

namespace ui {
class Container;
}

namespace quests {

/// The task card on the main screen.
class MainScreenPlayerTaskView final : public TaskCardView {
public:
    // Shares one timer view with SetTimer, so the later call wins. The controller calls SetTimer
    // only while it holds a period's end.
    void SetText(std::string text) { timer->SetText(std::move(text)); }
    void SetTimer(std::chrono::milliseconds timeOffset) { timer->SetTimerLeft(timeOffset); }
    // The card knows nothing of the window; the controller subscribes to the event in WhenCreated
    // and opens it.
    void OnTap() { OnTapAction.Raise(); }

    engine::Event<> OnTapAction;

private:
    // Hiding the button does not disable OnTap, so the card can be tapped in any state.
    void EnableCollectButton(bool enable) override { collectButton->SetActive(enable); }

    engine::Ref<engine::SceneObject> collectButton;  // only a look; the whole card opens the window
    engine::Ref<SectionTimer> timer;

    ENGINE_FIELDS(MainScreenPlayerTaskView, collectButton, timer)
};

/// Shows the most pressing task on the main screen, and opens the tasks window on that task's tab.
class MainScreenTaskController final : public engine::Component, public IPlayerTaskEventListener {
private:
    void WhenCreated() override;
    void FirstUpdate() override;
    void Update() override { _timer.Update(); }

    // The arguments of these callbacks are ignored, since a change to one task can make a
    // different one the first choice.
    void OnTaskComplete(const PlayerTask&, PlayerTaskStateType) override { Refresh(); }
    void OnTaskActivated(const PlayerTask&, PlayerTaskStateType) override { Refresh(); }
    engine::Routine OnNeedToForceCollect(PlayerTask task) override;
    void OnReinitializeRequested() override { Refresh(); }
    void OnTaskProcessed(const TaskProcessResult&) override { Refresh(); }
    void OnTaskRewardCollected(const PlayerTask&) override { Refresh(); }

    void Refresh();
    void UpdateNotification();
    void OnTick();
    void TaskViewOnTapAction();

    // These helpers read shared services and no members, so their answers depend on the current
    // game data and not on what the card last showed.
    static std::optional<PlayerTask> GetCurrentTask();
    static std::optional<PlayerTask> GetFirstTaskWithState(PlayerTaskStateType stateType);
    static bool IsAnyReadyToCollectChest();
    static int CalculateReadyToCollectTasks();
    static TabTargetType GetTabTarget(PlayerTaskSectionType sectionType);

    engine::Ref<MainScreenPlayerTaskView> taskView;
    engine::Ref<ui::Container> playerTasksView;
    engine::Ref<rewards::RewardService> rewardService;
    engine::Ref<NotificationView> notificationView;
    engine::Ref<TabsControllerView> tabsController;
    std::string careerTaskTimerText = "Career Task";
    common::Timer _timer{1};
    // Empty for a career task and before the first full refresh. It holds the end and not the time
    // left, so each tick can work out the remainder anew.
    std::optional<int64_t> _periodEnd;
    // The last task that Refresh found, held by value. A tap reads it to choose the tab.
    std::optional<PlayerTask> _currentTask;

    ENGINE_FIELDS(MainScreenTaskController, taskView, playerTasksView, rewardService, notificationView,
                  tabsController, careerTaskTimerText)
};

}  // namespace quests
