// One asset per task, of one of six kinds.
#pragma once

#include <string>

#include "Engine/Assets/Asset.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Boot/GameData/Enums/StoreEnums.h"
#include "Game/Boot/GameData/Records/RewardsData.h"

namespace quests {

/// `Collect`, `KillFigure` and `PawnGrade` have no config and no processor.
enum class TaskType {
    Undefined = 0,
    Currency = 1,
    LevelRating = 2,
    MatchResult = 3,
    Collect = 4,
    KillFigure = 5,
    CastSpell = 6,
    FreeProduct = 7,
    ChestBuy = 8,
    PawnGrade = 9
};
ENGINE_ENUM(TaskType, Undefined, Currency, LevelRating, MatchResult, Collect, KillFigure, CastSpell,
            FreeProduct, ChestBuy, PawnGrade)

enum class PlayerProgressType { Level = 0, Rank = 1 };
ENGINE_ENUM(PlayerProgressType, Level, Rank)

enum class SpellTaskTypes { RaritySpells = 0, SpellId = 1, AnySpell = 2 };
ENGINE_ENUM(SpellTaskTypes, RaritySpells, SpellId, AnySpell)

class PlayerTaskConfig : public engine::Asset {
public:
    virtual TaskType GetTaskType() const = 0;
    /// True when the whole statistic counts, and false when only what is added after the task's activation.
    virtual bool IsNeedToTrackProgressForAllTime() const = 0;

    std::string title;
    std::string id;  // names the task in the save; unique over all sections
    int targetValue = 1;
    bool enabled = true;
    boot::RewardsData rewardsData;  // the card shows and pays the first reward

    ENGINE_FIELDS(PlayerTaskConfig, title, id, targetValue, enabled, rewardsData)
};

/// A kind whose author chooses where the count begins.
template <TaskType Type>
class CountingTaskConfig : public PlayerTaskConfig {
public:
    TaskType GetTaskType() const final { return Type; }
    bool IsNeedToTrackProgressForAllTime() const final { return trackProgressForAllTime; }

    bool trackProgressForAllTime = false;

    ENGINE_FIELDS(CountingTaskConfig, trackProgressForAllTime)
};

class CurrencyTaskConfig final : public CountingTaskConfig<TaskType::Currency> {
public:
    boot::CurrencyActionType action{};
    boot::CurrencyType currency{};

    ENGINE_FIELDS(CurrencyTaskConfig, action, currency)
};

class LevelRatingTaskConfig final : public PlayerTaskConfig {
public:
    TaskType GetTaskType() const override { return TaskType::LevelRating; }
    bool IsNeedToTrackProgressForAllTime() const override { return true; }

    PlayerProgressType progressType = PlayerProgressType::Level;

    ENGINE_FIELDS(LevelRatingTaskConfig, progressType)
};

class MatchResultTaskConfig final : public CountingTaskConfig<TaskType::MatchResult> {
public:
    bool anyMatchType = false;
    boot::MatchType matchType = boot::MatchType::Pve;
    bool anyResult = false;
    boot::MatchResult targetResult = boot::MatchResult::Win;

    ENGINE_FIELDS(MatchResultTaskConfig, anyMatchType, matchType, anyResult, targetResult)
};

/// Casts are not counted by match type, so those two fields change nothing.
class CastSpellTaskConfig final : public CountingTaskConfig<TaskType::CastSpell> {
public:
    SpellTaskTypes spellTaskType{};
    boot::SpellId spellId{};
    boot::RareType rareType{};
    bool anyMatchType = false;
    boot::MatchType matchType = boot::MatchType::Pve;

    ENGINE_FIELDS(CastSpellTaskConfig, spellTaskType, spellId, rareType, anyMatchType, matchType)
};

class FreeProductTaskConfig final : public CountingTaskConfig<TaskType::FreeProduct> {
public:
    /// The kind under which a product counts; nothing for one that is paid for, or whose section has no kind.
    static std::optional<boot::FreeProductType> TryGetFreeProductType(boot::PaymentMethod payment,
                                                                      boot::StoreSectionType section);

    bool anyType = false;
    std::vector<boot::FreeProductType> freeProductType;  // the kinds that count

    ENGINE_FIELDS(FreeProductTaskConfig, anyType, freeProductType)
};

class ChestBuyTaskConfig final : public CountingTaskConfig<TaskType::ChestBuy> {
public:
    bool anyType = false;
    boot::ChestType chestType{};

    ENGINE_FIELDS(ChestBuyTaskConfig, anyType, chestType)
};

}  // namespace quests
