// The game events of growing cards, gear and gems.
#pragma once

#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Common/LoggerSystem/GameEvent.h"

namespace common {

struct CardUpgradeEvent final : IGameEvent {
    // Card id, rarity and result are all strings, with the two numbers between rarity and result.
    CardUpgradeEvent(int64_t time, std::string cardId, std::string rarity, int newLevel, int uniShardsUsed,
                     std::string result)
        : Time(time),
          CardId(std::move(cardId)),
          Rarity(std::move(rarity)),
          NewLevel(newLevel),
          UniShardsUsed(uniShardsUsed),
          Result(std::move(result)) {}

    int64_t Time;  // UTC milliseconds
    std::string CardId;
    std::string Rarity;
    int NewLevel;
    int UniShardsUsed;
    // Free text that is sent unchanged, so callers must agree on its wording.
    std::string Result;
};

struct GearUpgradeEvent final : IGameEvent {
    GearUpgradeEvent(boot::GearType gearType, int level, int atk, int slotsCount,
                     int lastCompletedStageNumber)
        : GearType(gearType),
          Level(level),
          Atk(atk),
          SlotsCount(slotsCount),
          LastCompletedStageNumber(lastCompletedStageNumber) {}

    // Named like its type, which is why the type is written with boot::. Analytics sends the
    // enumerator's name, not its number.
    boot::GearType GearType;
    int Level;
    int Atk;
    int SlotsCount;
    int LastCompletedStageNumber;
};

/// A gem slot has changed. An empty id stands for no gem.
struct GemInsertEvent final : IGameEvent {
    // This text ends up in the reports in place of a missing id, so no real gem may use it as its
    // id.
    static constexpr const char* EmptyValue = "empty";

    // Each id is tested for emptiness before it is moved from. Putting "ruby" into a free slot,
    // with an empty previous id, stores "ruby" and "empty".
    GemInsertEvent(std::string gemId, std::string previousGemId, bool isSwap)
        : GemId(gemId.empty() ? EmptyValue : std::move(gemId)),
          PreviousGemId(previousGemId.empty() ? EmptyValue : std::move(previousGemId)),
          IsSwap(isSwap) {}

    std::string GemId;
    std::string PreviousGemId;
    // Given by the caller, not worked out from the two ids.
    bool IsSwap;
};

/// The player has received gems.
struct RuneIncomeEvent final : IGameEvent {
    RuneIncomeEvent(std::string runeId, boot::GearType gearType, boot::RareType rareType, int count,
                    int lastCompletedStageNumber, std::string source)
        : RuneId(std::move(runeId)),
          GearType(gearType),
          RareType(rareType),
          Count(count),
          LastCompletedStageNumber(lastCompletedStageNumber),
          Source(std::move(source)) {}

    std::string RuneId;
    boot::GearType GearType;
    // Also sent by its enumerator's name, so renaming a rarity changes the reported value.
    boot::RareType RareType;
    int Count;
    // Sent as "stage_number"; it gives the player's progress at the time, not where the gems came
    // from, which is Source.
    int LastCompletedStageNumber;
    std::string Source;
};

struct TowerMetaProgressionUpgradeEvent final : IGameEvent {
    // The parameter is identified by text and not by an enum, so a misspelt name is reported as it
    // stands.
    TowerMetaProgressionUpgradeEvent(int64_t time, std::string paramType, int newLevel, std::string result)
        : Time(time), ParamType(std::move(paramType)), NewLevel(newLevel), Result(std::move(result)) {}

    int64_t Time;  // UTC milliseconds
    std::string ParamType;
    int NewLevel;
    std::string Result;
};

}  // namespace common
