/*
 * Drives tasks through their states and stores each step in the player's task record. A refresh
 * takes the sections one by one: it resets a section whose period has ended, fills its free places
 * and then processes the active tasks of all sections. Processing compares fresh statistics with
 * the stored progress and moves finished tasks on to wait for collection. Changes go into the
 * model first, are then saved, and listeners mostly hear of them after that. The routines can
 * interleave at each wait, so state is read again after one.
 */
#include "Game/Quests/PlayerTaskManager.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Core/Time.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Common/LoggerSystem/Events/ProgressEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace quests {
namespace {

using enum PlayerTaskStateType;
using Listener = IPlayerTaskEventListener;

boot::PlayerTaskModel& Model() {
    return boot::GameDataService::Instance().PlayerTasks();
}

// A task without a record gives an empty optional, which equals no state. Comparisons with a state
// are therefore simply false for a task that was never activated.
std::optional<PlayerTaskStateType> StateOf(const std::string& taskId) {
    const boot::PlayerTaskData* record = Model().GetTaskData(taskId);
    return record ? std::optional(record->stateType) : std::nullopt;
}

}  // namespace

ENGINE_REGISTER(PlayerTaskManager)

template <class Method, class... Args>
void PlayerTaskManager::Notify(Method hear, const Args&... args) const {
    // Walks a copy, because a listener may add or remove listeners while it is called, which would
    // invalidate iterators of the member. One that is removed during the round can still be called
    // in it.
    for (const engine::Ref<Listener>& listener : std::vector(_listeners)) {
        if (listener) {
            (*listener.*hear)(args...);
        }
    }
}

void PlayerTaskManager::Initialize() {
    _provider.Initialize(*tasksConfig);
    // Must be set before the refresh starts, since ProcessTasks returns at once while it is false.
    _initialized = true;
    Start(Refresh());
}

engine::Routine PlayerTaskManager::Refresh() {
    // A counter and not a flag, because refreshes can overlap: when one of two ends, the count
    // goes from 2 to 1 and IsRefreshing stays true. The scope exit lowers it even if the routine
    // ends with an exception.
    ++_refreshes;
    const engine::ScopeExit done([this] { --_refreshes; });
    co_await engine::Until([] { return boot::GameDataService::Instance().IsInitialized(); });
    // Read once, after the wait for the game data, so that all sections are judged by the same
    // moment.
    const int64_t timeNow = engine::Time::UtcNowMs();
    for (const engine::Ref<SectionTasksConfig>& config : tasksConfig->sections) {
        co_await RestartSectionIfNeed(config, timeNow);
        co_await ActivateTasksIfNeed(config);
        co_await ProcessTasks();
    }
    // Also saves a first activation time, which RestartSectionIfNeed sets without saving.
    co_await Model().ApplyChanges();
}

engine::Routine PlayerTaskManager::RestartSectionIfNeed(engine::Ref<SectionTasksConfig> config,
                                                        int64_t timeNow) {
    const PlayerTaskSectionType section = config->GetSectionType();
    if (!PeriodMs(section)) {
        co_return;
    }
    // A section seen for the first time only starts its clock; there is no earlier period to
    // clear.
    if (!Model().GetSectionActivationTime(section)) {
        Model().SetSectionActivationTime(section, timeNow);
        co_return;
    }
    // The end itself belongs to the new period. With a start of 1,000 and a period of one day, the
    // reset runs from 86,401,000 on.
    if (timeNow < CalculateFinishDateTime(section)) {
        co_return;
    }
    // Before anything changes, so that a game that is closed meanwhile resets the next time.
    if (!GetTasks(section, {CanCollect}).empty()) {
        co_await engine::Until([this] { return HasPayer(); });
    }
    // The new period starts now and not at the old end, so a player who was away for several
    // periods gets one reset and a full period. It is set before the clearing, so that a refresh
    // that gets here during the waits below finds the period running.
    Model().SetSectionActivationTime(section, timeNow);
    co_await ClearTasks(section);
    Notify(&Listener::OnReinitializeRequested);
}

engine::Routine PlayerTaskManager::ClearTasks(PlayerTaskSectionType sectionType) {
    for (const PlayerTask& task : GetTasks(sectionType)) {
        // The state is read for each task in turn, because a reward may have been collected during
        // an earlier wait. Removal comes after the listeners are done, as they may still need the
        // record to pay.
        if (StateOf(task.Id()) == CanCollect) {
            co_await NotifyOnNeedToForceCollect(task);
        }
        Model().RemoveTask(task.Id());
    }
    Model().SetChestRewardState(sectionType, boot::RewardCollectionState::Locked);
    co_await Model().ApplyChanges();
}

engine::Routine PlayerTaskManager::ActivateTasksIfNeed(engine::Ref<SectionTasksConfig> config) {
    const PlayerTaskSectionType section = config->GetSectionType();
    const int target = config->targetActiveTasksCount;
    const int active = engine::Count(GetTasks(section, {Active}));
    const int done = engine::Count(GetTasks(section, {CanCollect, Collected}));
    // Finished tasks keep their places unless the section replaces them at once. With a target of
    // 3, 1 active and 2 done, nothing is added; with activateNextTaskOnPreviousComplete set, the
    // loop runs from 1 to 3 and asks for two more.
    if (active >= target || (active + done >= target && !config->activateNextTaskOnPreviousComplete)) {
        co_return;
    }
    for (int i = active; i < target; ++i) {
        // Each call searches anew, so a task activated in the previous pass is no longer a
        // candidate. When none are left, the remaining passes do nothing.
        ActivateNextTask(section);
    }
    co_await Model().ApplyChanges();
}

void PlayerTaskManager::ActivateNextTask(PlayerTaskSectionType sectionType) {
    if (const std::optional<PlayerTask> task = GetNextTask(sectionType)) {
        // The start value is stored with the activation, so that progress made before it does not
        // count.
        Model().ActivateTask(task->Id(), _validator.CalculateStartValue(*task));
        LogTaskProgress(*task, Active);
        Notify(&Listener::OnTaskActivated, *task, Active);
    }
}

std::optional<PlayerTask> PlayerTaskManager::GetNextTask(PlayerTaskSectionType sectionType) const {
    const SectionTasksConfig& config = *GetSectionConfig(sectionType);
    std::vector<PlayerTask> candidates = GetTasks(sectionType);
    std::ranges::stable_sort(candidates, {}, &PlayerTask::Order);
    std::erase_if(candidates, [&](const PlayerTask& task) {
        const auto state = StateOf(task.Id());
        // A task without a record is always a candidate. In a section of one-time tasks any record
        // rules a task out, even a Disabled one; elsewhere a Disabled task may be chosen again.
        return state && (config.isOneTimeTasks || state != Disabled);
    });
    if (candidates.empty()) {
        return std::nullopt;
    }
    return config.randomTask ? engine::GameRandom().Pick(candidates) : candidates.front();
}

engine::Routine PlayerTaskManager::ProcessTasks() {
    if (!_initialized) {
        co_return;
    }
    for (const std::string& id : Model().GetTasks(Active)) {
        const PlayerTask* task = _provider.GetTask(id);
        // A record can outlive its task, for example when the config has been disabled and the
        // provider no longer creates it. Such a record is removed, or it would fail again in every
        // pass.
        if (!task) {
            common::Logger::LogError(this, "Failed to get task with id: " + id);
            Model().RemoveTask(id);
            continue;
        }
        // The waits for earlier tasks let other code run, which may have collected or removed this
        // one since the list was made.
        if (StateOf(id) != Active) {
            continue;
        }
        const TaskProcessResult result = _validator.CheckTaskProgress(*task);
        // Unchanged progress needs no save and no notice. The record can be read without a null
        // check, since StateOf has just found it Active and nothing has waited since.
        if (result.error || result.progress == Model().GetTaskData(id)->ProgressValue) {
            continue;
        }
        co_await OnProgressChanged(result);
        if (result.complete) {
            co_await OnTaskConditionComplete(*task);
        }
    }
}

// The result is taken by value, as a reference could dangle once the routine is suspended. The
// same holds for the tasks passed to the routines below.
engine::Routine PlayerTaskManager::OnProgressChanged(TaskProcessResult result) {
    Model().SetTaskProgress(result.taskId, result.progress);
    co_await Model().ApplyChanges();
    Notify(&Listener::OnTaskProcessed, result);
}

engine::Routine PlayerTaskManager::OnTaskConditionComplete(PlayerTask task) {
    Model().SetState(task.Id(), CanCollect);
    co_await Model().ApplyChanges();
    LogTaskProgress(task, CanCollect);
    Notify(&Listener::OnTaskComplete, task, CanCollect);
    // Sections that replace finished tasks get the next one now and not at the next refresh.
    if (const auto config = GetSectionConfig(task.SectionType());
        config->activateNextTaskOnPreviousComplete) {
        co_await ActivateTasksIfNeed(config);
    }
}

engine::Routine PlayerTaskManager::OnCollectReward(PlayerTask task) {
    // Collected still fills a place when ActivateTasksIfNeed counts, while Disabled does not.
    // Collecting a one-time task thus frees its place, and its record keeps it from being chosen
    // again.
    const PlayerTaskStateType state =
        GetSectionConfig(task.SectionType())->isOneTimeTasks ? Disabled : Collected;
    Model().SetState(task.Id(), state);
    co_await Model().ApplyChanges();
    Notify(&Listener::OnTaskRewardCollected, task);
    LogTaskProgress(task, state);
}

engine::Ref<SectionTasksConfig> PlayerTaskManager::GetSectionConfig(PlayerTaskSectionType sectionType) const {
    const auto* config = engine::FindIf(
        tasksConfig->sections, [&](const auto& each) { return each->GetSectionType() == sectionType; });
    return config ? *config : nullptr;
}

std::vector<PlayerTask> PlayerTaskManager::GetTasks(
    PlayerTaskSectionType sectionType, const std::vector<PlayerTaskStateType>& expectedStates) const {
    std::vector<PlayerTask> tasks = GetTasks(sectionType);
    // Tasks without a record match no expected state and drop out.
    std::erase_if(
        tasks, [&](const PlayerTask& task) { return !engine::Contains(expectedStates, StateOf(task.Id())); });
    return tasks;
}

int64_t PlayerTaskManager::CalculateFinishDateTime(PlayerTaskSectionType sectionType) const {
    const std::optional<int64_t> period = PeriodMs(sectionType);
    const std::optional<int64_t> start = Model().GetSectionActivationTime(sectionType);
    // The sum stops at the largest value instead of wrapping to a negative time, which would look
    // like a period long past.
    return period && start ? engine::SaturatingAdd(*start, *period) : 0;
}

std::chrono::milliseconds PlayerTaskManager::GetTimeLeft(int64_t finishTime) {
    const int64_t now = engine::Time::UtcNowMs();
    return std::chrono::milliseconds(finishTime > now ? finishTime - now : 0);
}

std::optional<int64_t> PlayerTaskManager::PeriodMs(PlayerTaskSectionType sectionType) const {
    constexpr double DayMs = 86'400'000;
    const std::optional<DurationType> duration = PlayerTasksConfig::GetDurationType(sectionType);
    const std::optional<double> days = duration ? tasksConfig->GetDurationInDays(*duration) : std::nullopt;
    // Days may be fractional: 0.5 gives 43,200,000 ms. A section without a duration type, or a
    // type without a configured length, has no period.
    return days ? std::optional<int64_t>(std::llround(*days * DayMs)) : std::nullopt;
}

void PlayerTaskManager::LogTaskProgress(const PlayerTask& task, PlayerTaskStateType stateType) {
    const int level = boot::GameDataService::Instance().PlayerProgress().Level();
    common::Logger::Send(common::TaskProgressEvent(task.Id(), level, engine::EnumName(task.SectionType()),
                                                   engine::EnumName(stateType)));
}

void PlayerTaskManager::AddListener(engine::Ref<IPlayerTaskEventListener> listener) {
    // Links to destroyed listeners compare equal to null and are cleared out here, so that the
    // list does not grow as screens come and go.
    std::erase(_listeners, nullptr);
    if (!engine::Contains(_listeners, listener)) {
        _listeners.push_back(listener);
    }
}

void PlayerTaskManager::RemoveListener(engine::Ref<IPlayerTaskEventListener> listener) {
    std::erase(_listeners, listener);
}

engine::Routine PlayerTaskManager::NotifyOnNeedToForceCollect(PlayerTask task) {
    // Again here, since the scene may have changed since the reset began.
    if (!HasPayer()) {
        co_await engine::Until([this] { return HasPayer(); });
    }
    for (const engine::Ref<Listener>& listener : std::vector(_listeners)) {
        if (listener) {
            // Listeners are awaited one after another, so ClearTasks goes on only when the last
            // has finished.
            co_await listener->OnNeedToForceCollect(task);
        }
    }
}

bool PlayerTaskManager::HasPayer() const {
    return std::ranges::any_of(_listeners,
                               [](const auto& listener) { return listener && listener->PaysRewards(); });
}

}  // namespace quests
