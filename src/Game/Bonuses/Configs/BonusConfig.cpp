/*
 * Turns authored bonus configs into the records that the game works with. Each kind overrides one
 * method, which first has a shared helper create the record and fill in what all bonuses have, and
 * then adds its own numbers. The values are passed on as authored, without range checks, so limits
 * have to be kept in the assets or by whoever reads the records.
 */
#include "Game/Bonuses/Configs/BonusConfig.h"

#include "Engine/Assets/Register.h"
#include "Game/Bonuses/Configs/SpellParamsChangeConfig.h"
#include "Game/Casting/AutoTower/Modules/ModuleConfig.h"

namespace bonuses {

namespace {

// Makes a new record on each call, so two calls for one config never return the same object. A
// field added to the base config has to be copied here as well, or it will be missing from the
// records of all kinds.
template <class Data>
std::shared_ptr<Data> CommonData(const BonusConfig& config) {
    auto data = std::make_shared<Data>();
    data->ID = config.id;
    data->Title = config.title;
    data->Description = config.description;
    data->BonusChance = config.bonusChance;
    data->IsStrongBonus = config.isStrongBonus;
    data->IsOneTimeBonus = config.isOneTimeBonus;
    data->RequiredBonuses = config.requiredBonuses;
    data->LockConditions = config.lockConditions;
    data->MinLevel = config.minLevel;
    data->IsPermanent = config.isPermanent;
    return data;
}

}  // namespace

// Only the concrete kinds are registered. The two base configs stay abstract, as neither
// implements the conversion.
ENGINE_REGISTER(HealthBonusConfig)
ENGINE_REGISTER(TowerResistanceBonusConfig)
ENGINE_REGISTER(TowerVampireBonusConfig)
ENGINE_REGISTER(AdditionalDamageToBossBonusConfig)
ENGINE_REGISTER(EnemyDamageBonusConfig)
ENGINE_REGISTER(ElementBonusConfig)
ENGINE_REGISTER(SpellBonusConfig)
ENGINE_REGISTER(UnlockSpellBonusConfig)

std::shared_ptr<BonusData> HealthBonusConfig::GetBonusData() const {
    auto data = CommonData<HealthBonusData>(*this);
    // Both the percentage and the points are copied whichever is in use; the flag goes along so
    // that the reader of the record can choose.
    data->HealthPercents = healthPercents;
    data->HealthPoints = healthPoints;
    data->ApplyToMaxValue = applyToMaxValue;
    data->UsePercents = usePercents;
    return data;
}

std::shared_ptr<BonusData> TowerResistanceBonusConfig::GetBonusData() const {
    auto data = CommonData<TowerResistanceBonusData>(*this);
    data->DamageType = damageType;
    data->ResistancePercents = resistancePercents;
    return data;
}

std::shared_ptr<BonusData> TowerVampireBonusConfig::GetBonusData() const {
    auto data = CommonData<TowerVampireBonusData>(*this);
    data->RestoreHealthPoints = restoreHealthPoints;
    data->ChancePercents = chancePercents;
    return data;
}

std::shared_ptr<BonusData> AdditionalDamageToBossBonusConfig::GetBonusData() const {
    auto data = CommonData<AdditionalDamageToBossData>(*this);
    data->AdditionalDamagePercents = additionalDamagePercents;
    return data;
}

std::shared_ptr<BonusData> EnemyDamageBonusConfig::GetBonusData() const {
    auto data = CommonData<EnemyDamageBonusData>(*this);
    data->HealthPercents = healthPercents;
    data->DamagePercents = damagePercents;
    data->IsLess = isLess;
    return data;
}

std::shared_ptr<BonusData> ElementBonusConfig::GetBonusData() const {
    auto data = CommonData<ElementBonusData>(*this);
    data->DamageType = damageType;
    // The record calls this value simply Percents.
    data->Percents = damagePercents;
    return data;
}

std::shared_ptr<BonusData> SpellBonusConfig::GetBonusData() const {
    auto data = CommonData<SpellBonusData>(*this);
    data->SpellId = spellId;
    for (const engine::Ref<casting::ModuleConfig>& module : modules) {
        // Modules are converted one by one in authored order, and an empty list gives an empty
        // list. An entry must refer to a config, since it is used without a check.
        data->Modules.push_back(module->GetData());
    }
    data->SpellTowerChanges = spellTowerChanges;
    // This reference is optional, so readers of the record must expect null.
    data->SpellParamsChanges = spellParamsChanges ? spellParamsChanges->GetSpellChanges() : nullptr;
    // The unlock level is included and the lock level is not: 2 and 5 cover card levels 2 to 4.
    data->UnlockSpellLevel = unlockSpellLevel;
    data->LockSpellLevel = lockSpellLevel;
    return data;
}

std::shared_ptr<BonusData> UnlockSpellBonusConfig::GetBonusData() const {
    auto data = CommonData<UnlockSpellBonusData>(*this);
    data->SpellId = spellId;
    data->SaveCardToPlayerForever = saveCardToPlayerForever;
    return data;
}

}  // namespace bonuses
