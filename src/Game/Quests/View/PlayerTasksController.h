#pragma once

#include "Game/Common/Tools/Timer.h"
#include "Game/Quests/View/Sections/PlayerTasksPages.h"

namespace ui {
class Container;
}

namespace quests {

/// Runs the tasks window: fills its pages, counts their time down, asks for a new period at zero, and pays
/// the tasks that a reset removes. Keep it active from the scene's load, also while the window is hidden.
class PlayerTasksController final : public engine::Component, public IPlayerTaskEventListener {
public:
    void Close();

private:
    void WhenCreated() override;
    void FirstUpdate() override { Start(Initialize()); }
    void Update() override { _timer.Update(); }
    void WhenDestroyed() override;

    void OnTaskComplete(const PlayerTask&, PlayerTaskStateType) override { Refresh(); }
    void OnTaskRewardCollected(const PlayerTask&) override { Refresh(); }
    engine::Routine OnNeedToForceCollect(PlayerTask task) override;
    bool PaysRewards() const override { return true; }

    engine::Routine Initialize();
    engine::Routine RefreshSections();
    void InitializePages();
    void Refresh();
    void OnTick();

    std::vector<engine::Ref<PlayerTasksPage>> playerTasksViews;
    engine::Ref<ui::Container> container;
    engine::Ref<rewards::RewardService> rewardService;
    common::Timer _timer{1};

    ENGINE_FIELDS(PlayerTasksController, playerTasksViews, container, rewardService)
};

}  // namespace quests
