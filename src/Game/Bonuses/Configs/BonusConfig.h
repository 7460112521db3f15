// The authored form of the eight kinds of bonus. "BonusData.h" explains the numbers of each kind.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Game/Bonuses/Configs/BonusData.h"

namespace casting {
class ModuleConfig;
}

namespace bonuses {

class SpellParamsChangeConfig;

/// One entry of the bonus catalogue.
class BonusConfig : public engine::Asset {
public:
    /// A fresh record of the config's kind.
    virtual std::shared_ptr<BonusData> GetBonusData() const = 0;

    std::string id;
    std::string title;
    std::string description;
    float bonusChance = 1;                     // its weight in a roll
    bool isStrongBonus = false;                // weighs more for a player who struggles with the stage
    bool isOneTimeBonus = false;               // once a match
    bool isPermanent = false;                  // never rolled: a spell evolution grants it at the start
    std::vector<OrCondition> requiredBonuses;  // it is offered once all are met
    std::vector<OrCondition> lockConditions;   // and no longer once all of these are
    int minLevel = 0;                          // of the player

    ENGINE_FIELDS(BonusConfig, id, title, description, bonusChance, isStrongBonus, isOneTimeBonus,
                  isPermanent, requiredBonuses, lockConditions, minLevel)
};

/// A bonus whose card shows pictures of its own, and not a spell.
class CustomFrameBonusConfig : public BonusConfig {
public:
    engine::Sprite icon;
    engine::Sprite frame;

    ENGINE_FIELDS(CustomFrameBonusConfig, icon, frame)
};

class HealthBonusConfig final : public CustomFrameBonusConfig {
public:
    std::shared_ptr<BonusData> GetBonusData() const override;

    int healthPercents = 0;
    int healthPoints = 0;
    bool applyToMaxValue = false;
    bool usePercents = false;

    ENGINE_FIELDS(HealthBonusConfig, healthPercents, healthPoints, applyToMaxValue, usePercents)
};

class TowerResistanceBonusConfig final : public CustomFrameBonusConfig {
public:
    std::shared_ptr<BonusData> GetBonusData() const override;

    battlefield::DamageType damageType{};
    int resistancePercents = 0;

    ENGINE_FIELDS(TowerResistanceBonusConfig, damageType, resistancePercents)
};

class TowerVampireBonusConfig final : public CustomFrameBonusConfig {
public:
    std::shared_ptr<BonusData> GetBonusData() const override;

    int restoreHealthPoints = 0;
    int chancePercents = 0;

    ENGINE_FIELDS(TowerVampireBonusConfig, restoreHealthPoints, chancePercents)
};

class AdditionalDamageToBossBonusConfig final : public CustomFrameBonusConfig {
public:
    std::shared_ptr<BonusData> GetBonusData() const override;

    int additionalDamagePercents = 0;

    ENGINE_FIELDS(AdditionalDamageToBossBonusConfig, additionalDamagePercents)
};

class EnemyDamageBonusConfig final : public CustomFrameBonusConfig {
public:
    std::shared_ptr<BonusData> GetBonusData() const override;

    float healthPercents = 0;
    float damagePercents = 0;
    bool isLess = false;

    ENGINE_FIELDS(EnemyDamageBonusConfig, healthPercents, damagePercents, isLess)
};

class ElementBonusConfig final : public CustomFrameBonusConfig {
public:
    std::shared_ptr<BonusData> GetBonusData() const override;

    battlefield::DamageType damageType{};
    float damagePercents = 0;

    ENGINE_FIELDS(ElementBonusConfig, damageType, damagePercents)
};

class SpellBonusConfig final : public BonusConfig {
public:
    std::shared_ptr<BonusData> GetBonusData() const override;

    boot::SpellId spellId{};
    std::vector<engine::Ref<casting::ModuleConfig>> modules;
    casting::SpellTowerChanges spellTowerChanges;
    engine::OptionalRef<SpellParamsChangeConfig> spellParamsChanges;
    int unlockSpellLevel = 0;  // the first card level at which it is offered
    int lockSpellLevel = 0;    // the first at which it no longer is, so 0 hides it for good

    ENGINE_FIELDS(SpellBonusConfig, spellId, modules, spellTowerChanges, spellParamsChanges, unlockSpellLevel,
                  lockSpellLevel)
};

class UnlockSpellBonusConfig final : public BonusConfig {
public:
    std::shared_ptr<BonusData> GetBonusData() const override;

    boot::SpellId spellId{};
    bool saveCardToPlayerForever = false;

    ENGINE_FIELDS(UnlockSpellBonusConfig, spellId, saveCardToPlayerForever)
};

}  // namespace bonuses
