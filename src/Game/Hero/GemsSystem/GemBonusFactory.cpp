/*
 * Turns a gem's table row into bonus objects, with one builder for each supported kind. The
 * builders get their objects from `Make`, directly or through `CreateBonusData`, and then put
 * `value` and `value2` where the kind needs them. The spell kinds run over `SpellsOf`, so a single
 * row can give a bonus for each of many spells. Nothing is kept between calls.
 */
#include "Game/Hero/GemsSystem/GemBonusFactory.h"

#include <limits>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Math.h"
#include "Game/Bonuses/Configs/BonusData.h"
#include "Game/Casting/AutoTower/Spells/SpellParamsChanges.h"

namespace hero {
namespace {

using boot::SpellId;
using casting::SpellTowerChanges;
using engine::RoundToInt;
using ParamsChanges = std::shared_ptr<casting::SpellParamsChanges>;

// Fills the fields that all gem bonuses share. Bonuses made from one row carry the same `ID`, so
// it names the gem and does not tell its bonuses apart.
template <class Data>
std::shared_ptr<Data> Make(const GemRow& row) {
    auto data = std::make_shared<Data>();
    data->ID = row.id;
    data->Description = row.description;
    data->IsOneTimeBonus = true;
    return data;
}

// A row with `Undefined` stands for all spells and gives each one except `Undefined` itself; a row
// that names a spell gives just that one.
std::vector<SpellId> SpellsOf(const GemRow& row) {
    std::vector<SpellId> spells;
    for (const SpellId spell : engine::EnumValues<SpellId>()) {
        if (spell != SpellId::Undefined && (row.spellId == SpellId::Undefined || row.spellId == spell)) {
            spells.push_back(spell);
        }
    }
    return spells;
}

// Each call makes a new object, so the bonuses of one row never share their changes. A spell
// without a case gets null, and spell damage gems then pass it over.
ParamsChanges MakeParamsChanges(SpellId spell) {
    switch (spell) {
        case SpellId::Thunderbolt:
            return std::make_shared<casting::ThunderboltParamsChanges>();
        case SpellId::IceBlock:
            return std::make_shared<casting::IceBlockParamsChanges>();
        case SpellId::Wind:
        case SpellId::Katana:
            return std::make_shared<casting::MovingSpellParamsChanges>();
        case SpellId::Beam:
            return std::make_shared<casting::BeamParamsChanges>();
        case SpellId::Fireball:
        case SpellId::MagicBolt:
        case SpellId::IceBolt:
            return std::make_shared<casting::SpellProjectileParamsChanges>();
        default:
            return nullptr;
    }
}

/// Null for a spell that no gem bonus can change.
ParamsChanges GetDamageSpellParamsChanges(SpellId spell, int damagePercents) {
    const ParamsChanges changes = MakeParamsChanges(spell);
    if (changes) {
        changes->damagePercents = damagePercents;
    }
    return changes;
}

// `paramsChanges` may be null: a cooldown gem puts its whole effect in `towerChanges`, while a
// damage gem leaves those at their defaults.
auto CreateBonusData(SpellId spell, const GemRow& row, const SpellTowerChanges& towerChanges,
                     ParamsChanges paramsChanges) {
    const auto bonus = Make<bonuses::SpellBonusData>(row);
    bonus->SpellId = spell;
    bonus->SpellTowerChanges = towerChanges;
    bonus->SpellParamsChanges = std::move(paramsChanges);
    bonus->LockSpellLevel = std::numeric_limits<int>::max();
    return bonus;
}

GemBonuses CreateSpellDamageBonus(const GemRow& row) {
    GemBonuses made;
    for (const SpellId spell : SpellsOf(row)) {
        // A spell without params changes is skipped, so a row that names such a spell gives an
        // empty list and no error.
        if (const ParamsChanges changes = GetDamageSpellParamsChanges(spell, RoundToInt(row.value))) {
            made.push_back(CreateBonusData(spell, row, {}, changes));
        }
    }
    return made;
}

// This needs no params changes, so it also covers the spells that the damage bonus skips.
GemBonuses CreateCooldownBonus(const GemRow& row) {
    GemBonuses made;
    for (const SpellId spell : SpellsOf(row)) {
        made.push_back(CreateBonusData(spell, row, {.cooldownPercents = RoundToInt(row.value)}, nullptr));
    }
    return made;
}

GemBonuses CreateElementDamageBonus(const GemRow& row) {
    const auto bonus = Make<bonuses::ElementBonusData>(row);
    bonus->DamageType = row.damageType;
    // The value goes in as it is, whereas the spell bonuses round theirs to a whole number first.
    bonus->Percents = row.value;
    return {bonus};
}

// `value` is the damage and `value2` the health limit: a row with 20 and 30 sets `DamagePercents`
// to 20 and `HealthPercents` to 30. `isLess` is all that separates the two kinds that come here.
GemBonuses CreateHealthDependentDamageBonus(const GemRow& row, bool isLess) {
    const auto bonus = Make<bonuses::EnemyDamageBonusData>(row);
    bonus->HealthPercents = row.value2;
    bonus->DamagePercents = row.value;
    bonus->IsLess = isLess;
    return {bonus};
}

// `value` is the amount restored and `value2` the chance of it, both rounded.
GemBonuses CreateTowerVampireBonus(const GemRow& row) {
    const auto bonus = Make<bonuses::TowerVampireBonusData>(row);
    bonus->RestoreHealthPoints = RoundToInt(row.value);
    bonus->ChancePercents = RoundToInt(row.value2);
    return {bonus};
}

// One row gives two bonuses here: `value` becomes health, applied to the maximum as well, and
// `value2` becomes resistance to the `Default` damage type.
GemBonuses CreateTowerHealthResistanceBonus(const GemRow& row) {
    const auto health = Make<bonuses::HealthBonusData>(row);
    health->HealthPoints = RoundToInt(row.value);
    health->ApplyToMaxValue = true;
    const auto resistance = Make<bonuses::TowerResistanceBonusData>(row);
    resistance->DamageType = battlefield::DamageType::Default;
    resistance->ResistancePercents = RoundToInt(row.value2);
    return {health, resistance};
}

GemBonuses CreateAdditionalDamageToBossBonus(const GemRow& row) {
    const auto bonus = Make<bonuses::AdditionalDamageToBossData>(row);
    bonus->AdditionalDamagePercents = RoundToInt(row.value);
    return {bonus};
}

}  // namespace

GemBonuses GemBonusFactory::CreateGemBonuses(const GemRow& gemRow) {
    switch (gemRow.gemType) {
        using enum boot::GemType;
        case Undefined:
            return {};
        case SpellDamage:
            return CreateSpellDamageBonus(gemRow);
        case CoolDown:
            return CreateCooldownBonus(gemRow);
        case ElementDamage:
            return CreateElementDamageBonus(gemRow);
        case HealthDependentDamageLess:
            return CreateHealthDependentDamageBonus(gemRow, true);
        case HealthDependentDamageMore:
            return CreateHealthDependentDamageBonus(gemRow, false);
        case TowerVampire:
            return CreateTowerVampireBonus(gemRow);
        case TowerHealthResistance:
            return CreateTowerHealthResistanceBonus(gemRow);
        case AdditionalDamageToBoss:
            return CreateAdditionalDamageToBossBonus(gemRow);
        case TowerHealth:
            throw engine::NotImplementedError();
        // Base damage acts through the attack calculation. `GemProvider::IsStartBonus` filters
        // these gems out beforehand, so only a direct call gets here.
        case BaseDamage:
            throw engine::ArgumentOutOfRangeError(
                "gearType", engine::Format("Failed to create Bonus from Gem: {0}", gemRow.gemType));
    }
    // Reached only by a value that has no case above.
    throw engine::ArgumentOutOfRangeError("gemType");
}

}  // namespace hero
