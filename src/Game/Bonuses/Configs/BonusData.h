// The plain records of the eight kinds of bonus. Configs produce them, and so do gems and spell evolutions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Game/Battlefield/Damage/DamageType.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerParams.h"

namespace casting {
struct ModuleData;
struct SpellParamsChanges;
}  // namespace casting

namespace bonuses {

/// The two spell kinds are `Spell`, and all others `Consumable`.
enum class BonusType { Consumable = 0, Spell = 1 };
ENGINE_ENUM(BonusType, Consumable, Spell)

/// Met once any of its bonuses has been applied in this match.
struct OrCondition {
    std::vector<std::string> bonusId;

    ENGINE_FIELDS(OrCondition, bonusId)
};

/// What every bonus has; `BonusConfig` explains the fields.
class BonusData {
public:
    virtual ~BonusData() = default;

    std::string ID;
    std::string Title;
    std::string Description;
    float BonusChance = 0;
    bool IsStrongBonus = false;
    bool IsOneTimeBonus = false;
    std::vector<OrCondition> RequiredBonuses;
    std::vector<OrCondition> LockConditions;
    int MinLevel = 0;
    bool IsPermanent = false;
};

struct HealthBonusData final : BonusData {
    int HealthPercents = 0;  // of the castle's maximum
    int HealthPoints = 0;
    bool ApplyToMaxValue = false;
    bool UsePercents = false;
};

struct TowerResistanceBonusData final : BonusData {
    battlefield::DamageType DamageType{};
    int ResistancePercents = 0;  // added to the damage taken, so only a negative value protects
};

struct TowerVampireBonusData final : BonusData {
    int RestoreHealthPoints = 0;
    int ChancePercents = 0;  // at each enemy's death
};

struct AdditionalDamageToBossData final : BonusData {
    int AdditionalDamagePercents = 0;
};

struct EnemyDamageBonusData final : BonusData {
    float HealthPercents = 0;
    float DamagePercents = 0;
    bool IsLess = false;  // the threshold is less than the enemy's health, so this is for enemies above it
};

struct ElementBonusData final : BonusData {
    battlefield::DamageType DamageType{};
    float Percents = 0;
};

struct SpellBonusData final : BonusData {
    boot::SpellId SpellId{};
    std::vector<std::shared_ptr<casting::ModuleData>> Modules;
    casting::SpellTowerChanges SpellTowerChanges;
    std::shared_ptr<const casting::SpellParamsChanges> SpellParamsChanges;  // may be null
    int UnlockSpellLevel = 0;
    int LockSpellLevel = 0;
};

struct UnlockSpellBonusData final : BonusData {
    boot::SpellId SpellId{};
    bool SaveCardToPlayerForever = false;
};

}  // namespace bonuses
