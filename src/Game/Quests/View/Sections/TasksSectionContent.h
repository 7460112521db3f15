/*
 * Declares the list of task cards for one section, with one small concrete class per section type.
 * The base class holds all the behaviour and asks the subclass only for its section type, which it
 * uses to query the task manager. Manager notifications arrive through the private overrides, so
 * outside callers work with Initialize, Dispose and CountTasks.
 */
#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Quests/IPlayerTaskEventListener.h"
#include "Game/Quests/View/Tasks/PlayerTaskView.h"

namespace quests {

/// The cards of one section, from which the player collects.
class TasksSectionContent : public engine::Component, public IPlayerTaskEventListener {
public:
    virtual PlayerTaskSectionType GetSectionType() const = 0;

    /// Makes the cards afresh from the stored states. Throws without a config.
    void Initialize(engine::Ref<SectionTasksConfig> config);
    void Dispose();

    /// How many of its tasks are stored in one of these states.
    int CountTasks(const std::vector<PlayerTaskStateType>& states) const;

private:
    // Completion and activation differ only in the state they bring, so both just redraw the card.
    void OnTaskComplete(const PlayerTask& task, PlayerTaskStateType stateType) override {
        TryChangeState(task, stateType);
    }
    void OnTaskActivated(const PlayerTask& task, PlayerTaskStateType stateType) override {
        TryChangeState(task, stateType);
    }
    // Empties the map without destroying card objects; events then find no card until the cards
    // are made again.
    void OnReinitializeRequested() override { Clear(); }
    void OnTaskProcessed(const TaskProcessResult& result) override;
    void OnTaskRewardCollected(const PlayerTask& task) override;

    void Clear();
    void InstantiateViewsForSection();
    void InstantiateTaskView(const PlayerTask& task, PlayerTaskStateType stateType, int progress);
    void TryChangeState(const PlayerTask& task, PlayerTaskStateType stateType);
    void OnCollectButtonTap(PlayerTask task, rewards::RewardPtr reward);
    // Task and reward are taken by value because the routine keeps using them after the tap
    // handler has returned.
    engine::Routine Collect(PlayerTask task, rewards::RewardPtr reward);
    engine::Routine TryShowNextTaskWithDelay(float delaySeconds);

    engine::Ref<rewards::RewardService> rewardService;
    engine::Template<PlayerTaskView> playerTaskViewPrefab;
    engine::Ref<engine::SceneObject> content;
    // Keyed by task id. A card is subscribed to while it is in here, so removing an entry goes
    // with unsubscribing.
    engine::OrderedMap<std::string, engine::Ref<PlayerTaskView>> _views;
    engine::Ref<SectionTasksConfig> _config;

    ENGINE_FIELDS(TasksSectionContent, rewardService, playerTaskViewPrefab, content)
};

// Fixes the section type at compile time; a new section needs a subclass here and an
// ENGINE_REGISTER line in the source file.
template <PlayerTaskSectionType Type>
class SectionContentOf : public TasksSectionContent {
public:
    PlayerTaskSectionType GetSectionType() const final { return Type; }
};

class DailyRegularTasksSectionContent final : public SectionContentOf<PlayerTaskSectionType::DailyRegular> {};
class DailyRandomTasksSectionContent final : public SectionContentOf<PlayerTaskSectionType::DailyRandom> {};
class WeeklyTasksSectionContent final : public SectionContentOf<PlayerTaskSectionType::Weekly> {};
class CareerTasksSectionContent final : public SectionContentOf<PlayerTaskSectionType::Career> {};

}  // namespace quests
