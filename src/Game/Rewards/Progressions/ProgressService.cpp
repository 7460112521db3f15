/*
 * Derives the player's level from the experience total and writes the result back to the shared
 * progress model. A change to the total goes into the model first; RecalculateProgress then reads
 * it, works out the level, stores the derived state, raises the level if it grew, and ends with
 * the change event. The model is fetched from GameDataService on each use, so no copy of the total
 * is kept here. The level curve exists once WhenCreated has run, and whatever reads it has to come
 * after that.
 */
#include "Game/Rewards/Progressions/ProgressService.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/GlobalConfigsAsset.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Common/LoggerSystem/Events/ProgressEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Quests/StatisticsTracker.h"

namespace rewards {

ENGINE_REGISTER(ProgressService)

namespace {

boot::PlayerProgressModel& Progress() {
    return boot::GameDataService::Instance().PlayerProgress();
}

bool IsExperience(boot::ProgressType progressType) {
    switch (progressType) {
        case boot::ProgressType::Experience:
            return true;
        case boot::ProgressType::Rating:
            return false;
    }
    throw engine::ArgumentOutOfRangeError("progressType",
                                          engine::Format("Unknown progress type: {0}", progressType));
}

}  // namespace

void ProgressService::WhenCreated() {
    // Has to come before the recalculation, which reads the curve through value() and would throw
    // on an empty optional.
    _levelProgression.emplace(globalConfigsAsset->progressionConfig);
    Start(RecalculateProgress());
}

const PlayerProgressState& ProgressService::PlayerProgressState() const {
    return Progress().PlayerProgressState();
}

int ProgressService::MaxLevel() const {
    return globalConfigsAsset->progressionConfig->maxLevel;
}

engine::Routine ProgressService::ApplyProgress(boot::ProgressType progressType, int count) {
    // A Rating type ends the routine with nothing written, while an unlisted value throws before
    // the total is touched.
    if (IsExperience(progressType)) {
        Progress().AddProgress(count);
        co_await RecalculateProgress();
        co_await SaveProgressRoutine();
    }
}

engine::Routine ProgressService::SetProgress(boot::ProgressType progressType, int targetValue) {
    if (IsExperience(progressType)) {
        Progress().SetExperience(targetValue);
        co_await RecalculateProgress();
        // Started without a wait, so the caller resumes before the save is known to be done;
        // ApplyProgress waits for it instead.
        Start(SaveProgressRoutine());
    }
}

engine::Routine ProgressService::RecalculateProgress() {
    boot::PlayerProgressModel& progress = Progress();
    const LevelProgress& curve = _levelProgression.value();
    const int level = curve.CalculateLevel(progress.Experience());
    // Runs before RaiseLevelTo moves the stored level, so progress.Level() is still the old one.
    // With a stored level of 3 and a total worth level 5, the curve is given 5 and 3.
    progress.SetPlayerProgressState(
        curve.CalculateProgress(level, progress.Level(), progress.Experience(), progress.Rating()));
    // A total that now maps to a lower level skips this branch, so no reward is unlocked twice on
    // the way back up.
    if (level > progress.Level()) {
        co_await RaiseLevelTo(level);
    }
    // The state is passed by value because the event fires after a wait, in which another
    // recalculation may replace the one in the model.
    co_await OnProgressChangedRoutine(progress.PlayerProgressState());
}

engine::Routine ProgressService::RaiseLevelTo(int level) {
    boot::PlayerProgressModel& progress = Progress();
    boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
    // All of it before the first wait: a recalculation that overlaps this one must not count a level again.
    while (progress.Level() < level) {
        progress.AddLevel();
        // Follows AddLevel, so the reward is that of the level just reached: going from 3 to 5
        // unlocks 4 and 5, not 3.
        resources.UnlockLevelReward(progress.Level());
    }
    // Only the final level is looked up. A jump takes that level's health, and a level without an
    // entry leaves the maximum unchanged.
    if (const std::optional<int> health = TryGetHealthForLevel(level)) {
        progress.SetMaxHealthPoints(*health);
    }
    co_await resources.ApplyChanges();
    LogLevelUpEvent(progress.Level());
    OnLevelUp.Raise(progress.Level());
}

engine::Routine ProgressService::OnProgressChangedRoutine(rewards::PlayerProgressState state) {
    co_await Progress().ApplyChanges();
    OnPlayerProgressChanged.Raise(state);
}

engine::Routine ProgressService::SaveProgressRoutine() {
    co_await Progress().ApplyChanges();
    co_await quests::StatisticsTracker::OnProgressChanged();
}

void ProgressService::LogLevelUpEvent(int newLevel) const {
    common::Logger::Send(common::LevelUpEvent(engine::Time::UtcNowMs(), newLevel, GetResources()));
}

}  // namespace rewards
