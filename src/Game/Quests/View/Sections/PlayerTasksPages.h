// The three pages of the tasks window.
#pragma once

#include "Game/Quests/View/Components/NotificationView.h"
#include "Game/Quests/View/Components/SectionTimer.h"
#include "Game/Quests/View/Sections/TasksSectionContent.h"
#include "Game/Quests/View/Tasks/TaskChestRewardView.h"

namespace quests {

/// A page with the lists of one or more sections, and the badge of its tab.
class PlayerTasksPage : public engine::Component {
public:
    /// Makes the cards afresh. A section without a config is logged, and the lists after it stay as they are.
    virtual void Initialize();
    void Dispose();
    virtual void Refresh() { UpdateNotification(); }

    /// The end of the page's period, if it has one.
    virtual std::optional<int64_t> GetFinishDateTime() const { return std::nullopt; }
    virtual void SetTimeLeft(std::chrono::milliseconds /*timeLeft*/) {}

protected:
    void UpdateNotification();
    int CountTasks(const std::vector<PlayerTaskStateType>& states) const;

private:
    virtual bool IsChestReady() const { return false; }

    std::vector<engine::Ref<TasksSectionContent>> sectionViews;
    engine::Ref<NotificationView> notificationView;

    ENGINE_FIELDS(PlayerTasksPage, sectionViews, notificationView)
};

class CareerPage final : public PlayerTasksPage {};

/// A page that resets, with a countdown and a chest for finishing enough of its tasks.
class PeriodicTasksPage : public PlayerTasksPage {
public:
    void Initialize() override;
    /// Also the one place where the chest unlocks.
    void Refresh() override;
    std::optional<int64_t> GetFinishDateTime() const override;
    void SetTimeLeft(std::chrono::milliseconds timeLeft) override { sectionTimer->SetTimerLeft(timeLeft); }

protected:
    struct Chest {
        PlayerTaskSectionType section;  // holds the chest's state, and the page's period
        const boot::ChestRewardData& reward;
        int targetCount;
        const char* source;
    };

private:
    virtual Chest GetChest(const PlayerTasksConfig& config) const = 0;
    Chest OwnChest() const;

    void WhenCreated() override;
    bool IsChestReady() const override { return chestRewardView->IsReadyToCollect(); }
    void InitializeChestIfNeed();
    void UpdateChestProgress();
    int RecalculateChestRewardProgress() const;
    void OnOnCollectChestTap(std::shared_ptr<rewards::ChestReward> chestReward,
                             PlayerTaskSectionType sectionType);
    engine::Routine CollectRewardRoutine(std::shared_ptr<rewards::ChestReward> chestReward,
                                         PlayerTaskSectionType sectionType);

    engine::Ref<TaskChestRewardView> chestRewardView;
    engine::Ref<rewards::RewardService> rewardService;
    engine::Ref<SectionTimer> sectionTimer;
    engine::RoutineHandle _collecting;

    ENGINE_FIELDS(PeriodicTasksPage, chestRewardView, rewardService, sectionTimer)
};

class DailyPage final : public PeriodicTasksPage {
    Chest GetChest(const PlayerTasksConfig& config) const override;
};

class WeeklyPage final : public PeriodicTasksPage {
    Chest GetChest(const PlayerTasksConfig& config) const override;
};

}  // namespace quests
