/*
 * Computes how far a task has come from the player's statistics and progress. Each processor
 * reduces the settings of its own kind to one current value, and the shared check subtracts the
 * start value stored at activation and compares the difference with the target. Nothing is written
 * here; the manager stores the result. Settings that cannot be counted throw, and the shared check
 * turns that into a logged error result.
 */
#include "Game/Quests/Validators/TaskProcessor.h"

#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Quests/PlayerTaskManager.h"

namespace quests {
namespace {

using boot::GameDataService;
using boot::MatchResult;

boot::PlayerStatisticsModel& Statistics() {
    return GameDataService::Instance().PlayerStatistics();
}

int CountPvpMatches(const MatchResultTaskConfig& config) {
    const auto counts = [&](const boot::MatchStatisticsData& match) {
        // With anyResult, matches that ended in some other way than these three are left out. For
        // Win, Lose, Win the count is 3 with anyResult and 2 for a target of Win.
        const bool wasPlayedOut = engine::Contains(
            std::array{MatchResult::Win, MatchResult::Lose, MatchResult::GiveUp}, match.Result);
        return config.anyResult ? wasPlayedOut : match.Result == config.targetResult;
    };
    return static_cast<int>(
        std::ranges::count_if(Statistics().GetMatchResults(boot::MatchType::Pvp), counts));
}

/// What `count` makes of the task's settings; a task of another kind counts 0.
template <class Config, class Count>
int CountOwnKind(const PlayerTask& task, Count count) {
    const Config* config = task.FindSettings<Config>();
    return config ? count(*config) : 0;
}

/// The shared check, or an empty result, without an error, for a task of another kind.
template <class Config>
TaskProcessResult CheckOwnKind(const TaskProcessor& processor, const PlayerTask& task) {
    // The qualified name calls the base version directly. A plain virtual call would land in the
    // override that called this helper and recurse without end.
    return task.FindSettings<Config>() ? processor.TaskProcessor::CheckComplete(task) : TaskProcessResult{};
}

}  // namespace

TaskProcessResult TaskProcessor::CheckComplete(const PlayerTask& task) const {
    // Exceptions stop here, so one task with bad settings becomes an error result and the pass
    // goes on to the next task.
    try {
        if (task.Id().empty()) {
            throw engine::ArgumentOutOfRangeError("taskId");
        }
        const boot::PlayerTaskData* record = GameDataService::Instance().PlayerTasks().GetTaskData(task.Id());
        // Only an Active task has a start value worth measuring from. The manager asks for active
        // ones, so this catches other callers and stale ids.
        if (!record || record->stateType != PlayerTaskStateType::Active) {
            engine::Log::Warning(
                record ? engine::Format("No need to process player task {0}. Current state: {1}", task.Id(),
                                        record->stateType)
                       : "No state for player task with Id: " + task.Id());
            return {.taskId = task.Id(), .error = true};
        }
        // A target of 0 or less would be complete at once, without any progress.
        if (task.TargetValue() <= 0) {
            throw engine::ArgumentOutOfRangeError("targetValue");
        }
        // Subtracts as double, where the difference of two ints cannot overflow. With a value of
        // 45 and a start of 40 the progress is 5, which completes a target of 5. It can be
        // negative: a rating that falls from 1200 at activation to 1150 gives -50.
        const int progress =
            engine::TruncateToInt(static_cast<double>(CalculateCurrentValue(task)) - record->StartValue);
        return {task.Id(), progress >= task.TargetValue(), progress};
    } catch (const std::exception& error) {
        common::Logger::LogException(error);
        return {.error = true};
    }
}

TaskProcessResult CurrencyPlayerTaskProcessor::CheckComplete(const PlayerTask& task) const {
    return CheckOwnKind<CurrencyTaskConfig>(*this, task);
}

int CurrencyPlayerTaskProcessor::CalculateCurrentValue(const PlayerTask& task) const {
    return CountOwnKind<CurrencyTaskConfig>(task, [](const CurrencyTaskConfig& config) {
        const boot::CurrencyStatisticsData& totals = Statistics().GetCurrencyStatistics(config.currency);
        // Any action other than Earn reads the spent total.
        return config.action == boot::CurrencyActionType::Earn ? totals.Earned : totals.Spend;
    });
}

TaskProcessResult LevelRatingTaskProcessor::CheckComplete(const PlayerTask& task) const {
    return CheckOwnKind<LevelRatingTaskConfig>(*this, task);
}

int LevelRatingTaskProcessor::CalculateCurrentValue(const PlayerTask& task) const {
    return CountOwnKind<LevelRatingTaskConfig>(task, [](const LevelRatingTaskConfig& config) {
        const boot::PlayerProgressModel& progress = GameDataService::Instance().PlayerProgress();
        // Any type other than Level reads the rank rating. These are current values and not
        // counts: with a target of 10, a task that starts from 0 is complete at level 10, one
        // activated at level 5 at level 15.
        return config.progressType == PlayerProgressType::Level ? progress.Level()
                                                                : progress.CurrentRankRating();
    });
}

TaskProcessResult MatchResultTaskProcessor::CheckComplete(const PlayerTask& task) const {
    return CheckOwnKind<MatchResultTaskConfig>(*this, task);
}

int MatchResultTaskProcessor::CalculateCurrentValue(const PlayerTask& task) const {
    return CountOwnKind<MatchResultTaskConfig>(task, [](const MatchResultTaskConfig& config) {
        const int pvp = CountPvpMatches(config);
        // Only completed stages are known for Pve, and they count as wins. A task that wants
        // another result, such as Lose, gets 0 from this side.
        const int pve = config.anyResult || config.targetResult == MatchResult::Win
                            ? Statistics().GetCompletedStageCount()
                            : 0;
        if (config.anyMatchType) {
            // 7 Pvp matches and 5 stages give 12; the sum stops at the largest int instead of
            // overflowing. The configured match type is not looked at in this case.
            return engine::SaturatingAdd(pvp, pve);
        }
        // Without this check, any other match type would fall through to the Pve count below.
        if (config.matchType != boot::MatchType::Pvp && config.matchType != boot::MatchType::Pve) {
            throw engine::ArgumentOutOfRangeError("matchType");
        }
        return config.matchType == boot::MatchType::Pvp ? pvp : pve;
    });
}

int CastSpellPlayerTaskProcessor::CalculateCurrentValue(const PlayerTask& task) const {
    return CountOwnKind<CastSpellTaskConfig>(task, [](const CastSpellTaskConfig& config) {
        if (config.spellTaskType == SpellTaskTypes::AnySpell) {
            return Statistics().GetAllCastSpellsCount();
        }
        if (config.spellTaskType == SpellTaskTypes::SpellId) {
            return Statistics().GetCastSpellCount(config.spellId);
        }
        if (config.spellTaskType != SpellTaskTypes::RaritySpells) {
            throw engine::ArgumentOutOfRangeError("spellTaskType");
        }
        // Casts are stored per spell, so a rarity is summed over its spells: 4, 0 and 6 casts give
        // 10. The spell list comes from the manager, which must therefore exist when such a task
        // is counted.
        int casts = 0;
        for (const auto& spell :
             PlayerTaskManager::Instance()->SpellCollection().GetSpellsByRarity(config.rareType)) {
            casts = engine::SaturatingAdd(casts, Statistics().GetCastSpellCount(spell->id));
        }
        return casts;
    });
}

int FreeProductPlayerTaskProcessor::CalculateCurrentValue(const PlayerTask& task) const {
    return CountOwnKind<FreeProductTaskConfig>(task, [](const FreeProductTaskConfig& config) {
        // The kinds are joined as bits into one mask, so the statistics are asked once for all of
        // them. A kind that is listed twice, or is already part of AllOfThem, changes nothing.
        int flags = config.anyType ? static_cast<int>(boot::FreeProductType::AllOfThem) : 0;
        for (boot::FreeProductType kind : config.freeProductType) {
            flags |= static_cast<int>(kind);
        }
        return Statistics().GetFreeProductBought(static_cast<boot::FreeProductType>(flags));
    });
}

int ChestBuyPlayerTaskProcessor::CalculateCurrentValue(const PlayerTask& task) const {
    return CountOwnKind<ChestBuyTaskConfig>(task, [](const ChestBuyTaskConfig& config) {
        // With anyType set, the configured chest type is ignored.
        return config.anyType ? Statistics().GetAllChestsBoughtCount()
                              : Statistics().GetAllChestBoughtCount(config.chestType);
    });
}

}  // namespace quests
