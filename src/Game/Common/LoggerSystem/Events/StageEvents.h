// The game events of a match.
#pragma once

#include "Engine/Assets/Fields.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Common/LoggerSystem/GameEvent.h"

namespace common {

// MatchLogger::LogMatchStart fills this record, sends it and keeps it in MatchEvents, and
// LogMatchFinish later takes the stage id from the kept copy. The default constructor and the
// field list let it be rebuilt from JSON as part of a MatchEvents.
struct StartProgressionEvent final : IGameEvent {
    StartProgressionEvent() = default;
    StartProgressionEvent(std::string stageId, std::string previousStageId, int difficulty)
        : StageId(std::move(stageId)), PreviousStageId(std::move(previousStageId)), Difficulty(difficulty) {}

    std::string StageId;
    // LogMatchStart puts "none" here when the earlier stage is absent or its id is empty.
    std::string PreviousStageId;
    int Difficulty = 0;

    ENGINE_FIELDS(StartProgressionEvent, StageId, PreviousStageId, Difficulty)
};

// Closes what StartProgressionEvent opened. It is sent at once and not kept in MatchEvents, so it
// does without a default constructor and a field list.
struct FinishProgressionEvent final : IGameEvent {
    FinishProgressionEvent(std::string stageId, bool complete, int duration, ResourceAmounts spent,
                           ResourceAmounts earned)
        : StageId(std::move(stageId)),
          Complete(complete),
          Duration(duration),
          Spent(std::move(spent)),
          Earned(std::move(earned)) {}

    std::string StageId;
    bool Complete;
    // Whole seconds with the fraction cut off: 90.7 seconds are reported as 90.
    int Duration;  // seconds
    // LogMatchFinish passes empty amounts for both this and Earned.
    ResourceAmounts Spent;
    ResourceAmounts Earned;
};

/// A run of a stage begins. Both counts include it.
struct CoreStartEvent final : IGameEvent {
    CoreStartEvent() = default;
    // The arguments do not follow the order of the fields: totalRuns comes before stageMode. Both
    // counts are plain ints, so swapping them still compiles.
    CoreStartEvent(int stageNumber, int totalRuns, std::string stageMode, int stageRuns)
        : StageNumber(stageNumber),
          StageMode(std::move(stageMode)),
          TotalRuns(totalRuns),
          StageRuns(stageRuns) {}

    int StageNumber = 0;
    // LogMatchStart writes "tutorial" or "standard", and CoreFinishEvent repeats the same text.
    std::string StageMode;
    int TotalRuns = 0;
    int StageRuns = 0;

    ENGINE_FIELDS(CoreStartEvent, StageNumber, StageMode, TotalRuns, StageRuns)
};

/// A run of a stage has ended: how it went, and how strong the player was.
struct CoreFinishEvent final : IGameEvent {
    // Long runs of ints and bools follow one another here in an order unlike that of the fields,
    // so a swapped pair compiles without complaint. Check each call against this list, above all
    // duration, atk and waveNumber.
    CoreFinishEvent(int stageNumber, int totalRuns, int duration, std::string result, int atk, int waveNumber,
                    std::string stageMode, int stageRuns, bool isFirstWin0, bool isFirstWin50,
                    bool isFirstWin100, int hpPercents, int allSpellsAvgLevel, int allSpellsMaxLevel,
                    int gemsTotalWeight)
        : StageNumber(stageNumber),
          TotalRuns(totalRuns),
          StageMode(std::move(stageMode)),
          StageRuns(stageRuns),
          Result(std::move(result)),
          IsFirstWin0(isFirstWin0),
          IsFirstWin50(isFirstWin50),
          IsFirstWin100(isFirstWin100),
          HpPercents(hpPercents),
          Duration(duration),
          WaveNumber(waveNumber),
          Atk(atk),
          AllSpellsAvgLevel(allSpellsAvgLevel),
          AllSpellsMaxLevel(allSpellsMaxLevel),
          GemsTotalWeight(gemsTotalWeight) {}

    int StageNumber;
    int TotalRuns;
    std::string StageMode;
    int StageRuns;
    // The name of the match result's enum value, so renaming that value changes what is reported.
    std::string Result;
    // The three flags share one test in LogMatchFinish: the match was won, its grade beats the
    // earlier best, and it reaches the flag's own grade. With Complete, Good and Excellent ranked
    // in that order, a first win graded Good sets this flag and IsFirstWin50 but not
    // IsFirstWin100.
    bool IsFirstWin0;
    bool IsFirstWin50;
    bool IsFirstWin100;
    int HpPercents;
    int Duration;  // seconds
    int WaveNumber;
    int Atk;
    // Locked cards are left out of this average but do count towards AllSpellsMaxLevel.
    int AllSpellsAvgLevel;
    int AllSpellsMaxLevel;
    int GemsTotalWeight;
};

// LogCastSpell adds one of these to MatchEvents::spellEvents for each cast, and sends that stored
// element.
struct SpellCastEvent final : IGameEvent {
    SpellCastEvent() = default;
    SpellCastEvent(int matchId, boot::SpellId spellId, int spellLevel, int playerLevel)
        : MatchId(matchId), SpellId(spellId), SpellLevel(spellLevel), PlayerLevel(playerLevel) {}

    int MatchId = 0;
    // The braces give a default-made record the zero value instead of an indeterminate one.
    boot::SpellId SpellId{};
    int SpellLevel = 0;
    int PlayerLevel = 0;

    ENGINE_FIELDS(SpellCastEvent, MatchId, SpellId, SpellLevel, PlayerLevel)
};

/// The player has picked a bonus.
struct BonusEvent final : IGameEvent {
    // The wave number is the second argument but the last field; the initialisers follow the
    // fields, as members are set in that order.
    BonusEvent(std::string coreId, int currentWave, std::string bonusId, std::string appliedFor)
        : CoreId(std::move(coreId)),
          BonusId(std::move(bonusId)),
          AppliedFor(std::move(appliedFor)),
          CurrentWave(currentWave) {}

    std::string CoreId;
    std::string BonusId;
    std::string AppliedFor;
    int CurrentWave;
};

struct ReRollBonusEvent final : IGameEvent {
    ReRollBonusEvent(std::string coreId, int currentWave, std::string costType)
        : CoreId(std::move(coreId)), CurrentWave(currentWave), CostType(std::move(costType)) {}

    std::string CoreId;
    int CurrentWave;
    std::string CostType;
};

struct SecondChanceEvent final : IGameEvent {
    // All three arguments are texts, so the compiler cannot catch a wrong order.
    SecondChanceEvent(std::string coreId, std::string questId, std::string costType)
        : CoreId(std::move(coreId)), QuestId(std::move(questId)), CostType(std::move(costType)) {}

    std::string CoreId;
    std::string QuestId;
    std::string CostType;
};

struct RestartDeathMatchEvent final : IGameEvent {
    RestartDeathMatchEvent(std::string coreId, std::string questId, std::string reason, int cost)
        : CoreId(std::move(coreId)), QuestId(std::move(questId)), Reason(std::move(reason)), Cost(cost) {}

    std::string CoreId;
    std::string QuestId;
    std::string Reason;
    // A number, where SecondChanceEvent and ReRollBonusEvent carry a text CostType.
    int Cost;
};

}  // namespace common
