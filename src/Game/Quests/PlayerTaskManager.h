#pragma once

#include <chrono>

#include "Engine/Scene/SingleComponent.h"
#include "Game/Quests/IPlayerTaskEventListener.h"
#include "Game/Quests/PlayerTaskProvider.h"
#include "Game/Quests/Validators/PlayerTaskValidator.h"

namespace casting {
class SpellCollectionConfig;
}

namespace quests {

/// Runs the life of the player's tasks: starts new periods, keeps the sections supplied, and brings progress
/// up to date. Progress moves only in a processing pass. All state is in the player's task record.
///
/// It outlives every screen, so start its routines on it. Times are UTC milliseconds.
class PlayerTaskManager final : public engine::SingleComponent<PlayerTaskManager> {
public:
    bool Initialized() const { return _initialized; }
    const PlayerTasksConfig& TasksConfig() const { return *tasksConfig; }
    const casting::SpellCollectionConfig& SpellCollection() const { return *spellCollectionConfig; }

    /// Resets the sections whose time is up, tops all up and processes them.
    engine::Routine Refresh();
    bool IsRefreshing() const { return _refreshes > 0; }

    /// Brings the progress of every running task up to date. Does nothing before initialisation.
    engine::Routine ProcessTasks();
    /// Marks the task collected; the caller then grants its reward.
    engine::Routine OnCollectReward(PlayerTask task);

    /// The first config of that section, or an empty link.
    engine::Ref<SectionTasksConfig> GetSectionConfig(PlayerTaskSectionType sectionType) const;
    std::vector<PlayerTask> GetTasks(PlayerTaskSectionType sectionType) const {
        return _provider.GetTasks(sectionType);
    }
    /// Those of them that are stored in one of these states.
    std::vector<PlayerTask> GetTasks(PlayerTaskSectionType sectionType,
                                     const std::vector<PlayerTaskStateType>& expectedStates) const;

    /// The end of the section's period; 0 when it has none.
    int64_t CalculateFinishDateTime(PlayerTaskSectionType sectionType) const;
    /// The length of the section's period, after which it starts anew; none for a section that never does.
    std::optional<int64_t> PeriodMs(PlayerTaskSectionType sectionType) const;
    /// Never negative.
    static std::chrono::milliseconds GetTimeLeft(int64_t finishTime);

    /// A listener is held once, until it is removed or destroyed.
    void AddListener(engine::Ref<IPlayerTaskEventListener> listener);
    void RemoveListener(engine::Ref<IPlayerTaskEventListener> listener);

private:
    void WhenInstanceCreated() override { Initialize(); }
    void Initialize();

    engine::Routine RestartSectionIfNeed(engine::Ref<SectionTasksConfig> config, int64_t timeNow);
    engine::Routine ClearTasks(PlayerTaskSectionType sectionType);
    engine::Routine ActivateTasksIfNeed(engine::Ref<SectionTasksConfig> config);
    void ActivateNextTask(PlayerTaskSectionType sectionType);
    std::optional<PlayerTask> GetNextTask(PlayerTaskSectionType sectionType) const;
    engine::Routine OnProgressChanged(TaskProcessResult result);
    engine::Routine OnTaskConditionComplete(PlayerTask task);
    static void LogTaskProgress(const PlayerTask& task, PlayerTaskStateType stateType);

    template <class Method, class... Args>
    void Notify(Method hear, const Args&... args) const;
    engine::Routine NotifyOnNeedToForceCollect(PlayerTask task);
    bool HasPayer() const;

    engine::Ref<PlayerTasksConfig> tasksConfig;
    engine::Ref<casting::SpellCollectionConfig> spellCollectionConfig;
    bool _initialized = false;
    int _refreshes = 0;
    PlayerTaskProvider _provider;
    PlayerTaskValidator _validator;
    std::vector<engine::Ref<IPlayerTaskEventListener>> _listeners;

    ENGINE_FIELDS(PlayerTaskManager, tasksConfig, spellCollectionConfig)
};

}  // namespace quests
