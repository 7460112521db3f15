/*
 * Keeps one MatchEvents for the running match and sends its events through Logger. LogMatchStart
 * stores the start records, and the later calls take the stage, the run counts and the start time
 * from them, so they depend on it having succeeded. The helpers work out the player's strength
 * from the current game data when the match finishes. Work on the recording runs inside
 * engine::Guarded, which turns an error into a log entry.
 */
#include "Game/Common/LoggerSystem/Match/MatchLogger.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Game/Battlefield/MatchData/MatchStartupData.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Rewards/Types/SortOrders.h"

namespace common {
namespace {

const boot::GameDataService& GameData() {
    return boot::GameDataService::Instance();
}

int GearAttack() {
    // Summed as a float and rounded once at the end: three pieces of 1.4 give 4.2 and so 4, where
    // rounding each piece would give 3.
    float attack = 0;
    for (const boot::GearData& gear : GameData().GearModel().GetCurrentGearPreset()) {
        attack += GameData().GearProgressions().At(gear.GearType).At(gear.Level).attack;
    }
    return engine::RoundToInt(attack);
}

int GemsTotalWeight() {
    int weight = 0;
    for (const std::string& gemId : GameData().GearModel().GetGearGems()) {
        weight += rewards::RarityExtension::GetGemWeight(GameData().Gems().At(gemId).rarity);
    }
    return weight;
}

int AverageUnlockedCardLevel() {
    float sum = 0;
    float count = 0;
    for (const boot::CardProgressData& card : GameData().CardProgress().Cards()) {
        // Unlocked cards of levels 2, 3 and 3 average 2.67 and give 3, whatever the levels of
        // locked ones.
        if (card.State != boot::CardState::Locked) {
            sum += static_cast<float>(card.Level);
            ++count;
        }
    }
    // With no unlocked card the answer is 0, which also avoids dividing by zero.
    return count > 0 ? engine::RoundToInt(sum / count) : 0;
}

int HighestCardLevel() {
    const auto& cards = GameData().CardProgress().Cards();
    // Needs at least one card to start from. Locked cards take part as well.
    int highest = engine::First(cards).Level;
    for (const boot::CardProgressData& card : cards) {
        highest = std::max(highest, card.Level);
    }
    return highest;
}

}  // namespace

ENGINE_REGISTER(MatchLogger)

void MatchLogger::StartLogRecording() {
    engine::Guarded([this] {
        // Checked before counting, so that a repeated start does not raise the match counter
        // again.
        if (_currentMatchEvents) {
            throw engine::InvalidOperationError("Match log session already started");
        }
        // Without loaded game data the match goes uncounted but is still recorded.
        if (GameData().IsInitialized()) {
            CountMatch();
        }
        // Comes last, so an error while counting leaves no recording open.
        _currentMatchEvents.emplace();
    });
}

void MatchLogger::StopLogRecording() {
    engine::Guarded([this] {
        // Called only for its error: stopping when nothing runs is logged instead of passing
        // silently.
        Recording();
        _currentMatchEvents.reset();
    });
}

void MatchLogger::LogMatchStart(const battlefield::MatchStartupData& matchData) {
    engine::Guarded([&] {
        MatchEvents& events = Recording();
        const boot::StageConfig& stage = *matchData.StageConfig;
        const std::string previous = matchData.PreviousStageId.value_or("");
        events.StartTime = UtcNow();
        // emplace returns the stored record, so the one sent is the one kept for the finish.
        // Calling this again within a recording replaces it.
        Logger::Send(events.startEvent.emplace(stage.stageId, previous.empty() ? "none" : previous,
                                               stage.difficultySettings.GetTotalDifficulty()));

        boot::PlayerStatisticsModel& statistics = GameData().PlayerStatistics();
        Logger::Send(events.coreStartEvent.emplace(stage.stageNumber, statistics.CoreInCounter(),
                                                   stage.isTutorial ? "tutorial" : "standard",
                                                   statistics.GetStageStatistics(stage.stageId).Tries));
    });
}

void MatchLogger::LogMatchFinish(boot::MatchResult matchResult, int waveNumber, int hpPercents,
                                 std::optional<boot::StageProgress> currentStageProgress,
                                 std::optional<boot::StageProgress> previousStageProgress) {
    using enum boot::StageProgress;
    const bool isWin = matchResult == boot::MatchResult::Win;
    // An absent grade compares below every other.
    const auto isFirstWin = [&](boot::StageProgress grade) {
        // Reaching the same grade again is no first win, since the earlier best must be lower.
        // With no earlier grade and Good reached, the test holds for Good; with no current grade
        // it fails for all.
        return isWin && previousStageProgress < currentStageProgress && currentStageProgress >= grade;
    };
    engine::Guarded([&] {
        const MatchEvents& events = Recording();
        // The division gives seconds and the cast drops the fraction: 125.9 becomes 125.
        const auto duration = static_cast<int>((UtcNow() - events.StartTime) / std::chrono::seconds(1));
        Logger::Send(FinishProgressionEvent(engine::Require(events.startEvent, "startEvent").StageId, isWin,
                                            duration, {}, {}));

        // If LogMatchStart failed between its two records, the progression event has already gone
        // out and only the event below is lost.
        const CoreStartEvent& start = engine::Require(events.coreStartEvent, "coreStartEvent");
        // Stage number, mode and run counts come from the start record, so they match what was
        // reported then. Gear, cards and gems are read now and show the state at the end.
        Logger::Send(CoreFinishEvent(start.StageNumber, start.TotalRuns, duration,
                                     engine::EnumName(matchResult), GearAttack(), waveNumber, start.StageMode,
                                     start.StageRuns, isFirstWin(Complete), isFirstWin(Good),
                                     isFirstWin(Excellent), hpPercents, AverageUnlockedCardLevel(),
                                     HighestCardLevel(), GemsTotalWeight()));
    });
}

void MatchLogger::LogCastSpell(boot::SpellId spellId, int spellLevel) {
    engine::Guarded([&] {
        MatchEvents& events = Recording();
        // Read before anything is added, so a cast logged ahead of LogMatchStart leaves no entry
        // behind.
        const int stageNumber = engine::Require(events.coreStartEvent, "coreStartEvent").StageNumber;
        Logger::Send(events.spellEvents.emplace_back(stageNumber, spellId, spellLevel,
                                                     GameData().PlayerProgress().Level()));
    });
}

std::string MatchLogger::CreateSpellLevelsString(const std::vector<boot::SpellId>& spells) {
    std::string text;
    for (const boot::SpellId spell : spells) {
        // The text is empty only before the first spell, so the comma falls between entries and
        // not at the front.
        text += engine::Format("{0}{1}:{2}", text.empty() ? "" : ",", spell,
                               GameData().CardProgress().GetCardProgress(spell).Level);
    }
    return text;
}

// The one check for an open recording. Callers run it inside their guard, so its error ends that
// call and is logged.
MatchEvents& MatchLogger::Recording() {
    if (!_currentMatchEvents) {
        throw engine::InvalidOperationError("Match log session is not started");
    }
    return *_currentMatchEvents;
}

}  // namespace common
