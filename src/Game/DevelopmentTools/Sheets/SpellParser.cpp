/*
 * Reads the spell sheet into rows, each with a newly created progression. ParseCsvToData takes the
 * columns common to the spells, and ParseSpellProgression picks the progression type from the id.
 * ParseAs fills the shared part of that progression, then the matching ParseProgression overload
 * reads the columns from 15 on. An unknown rarity, an unknown spell or a bad cell throws, so the
 * caller gets either the whole sheet or nothing.
 */
#include "Game/DevelopmentTools/Sheets/SpellParser.h"

#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Checked.h"
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"

namespace devtools {
namespace {

// The positions are written out because the sheet has columns that are not read here: 4, 10 and
// 11.
enum Column {
    IdIndex = 0,
    OpenOrderIndex = 1,
    LevelIndex = 2,
    NameIndex = 3,
    ShortDescriptionIndex = 5,
    DescriptionIndex = 6,
    RarityIndex = 7,
    ShardsRequiredIndex = 8,
    GoldCostIndex = 9,
    VersionIndex = 12,
    CooldownIndex = 13,
    RangeIndex = 14
};

// The two ends of the random damage range are typed as percentages and stored as factors: 80 and
// 120 become 0.8 and 1.2. The stun chance is stored as typed.
void ParseProgression(const SheetRow& row, casting::ThunderboltProgression& level) {
    level.damageRadius = row.Float(15);
    level.damage = static_cast<float>(row.Int(16));
    level.randomDamageModificatorFromTo = {row.Float(17) / 100, row.Float(18) / 100};
    level.stunChance = row.Int(19);
    level.stunDuration = row.Float(20);
    level.baseDamageMultiplier = row.Float(21);
}

// Columns 17 to 19 and 21 are not read for this spell. The speed is at 20 and the push at 22 and
// 23, unlike in the general projectile layout below.
void ParseProgression(const SheetRow& row, casting::FireBallProgression& level) {
    level.damageRadius = row.Float(15);
    level.damage = static_cast<float>(row.Int(16));
    level.flySpeed = row.Float(20);
    level.pushDistancePerSecond = row.Float(22);
    level.pushSeconds = row.Float(23);
    level.baseDamageMultiplier = row.Float(24);
}

// No case of ParseSpellProgression creates this type itself. The overload serves progressions that
// convert to it and have no overload of their own, so a change of column here reaches each of
// them.
void ParseProgression(const SheetRow& row, casting::SpellProjectileProgression& level) {
    level.damageRadius = row.Float(15);
    level.damage = static_cast<float>(row.Int(16));
    level.penetrations = row.Int(17);
    level.flySpeed = row.Float(18);
    level.pushDistancePerSecond = row.Float(19);
    level.pushSeconds = row.Float(20);
    level.baseDamageMultiplier = row.Float(21);
}

// The block has two separate damages: one for the fall, at 16, and one repeated by cooldown, at
// 19. The slowdown is typed as a percentage and stored as a fraction, so 30 becomes 0.3.
void ParseProgression(const SheetRow& row, casting::IceBlockProgression& level) {
    level.fallDamageRadius = row.Float(15);
    level.fallDamage = row.Int(16);
    level.stunDuration = row.Float(17);
    level.lifeDuration = row.Float(18);
    level.damage = static_cast<float>(row.Int(19));
    level.damageCooldown = row.Float(20);
    level.slowPercent01 = row.Float(21) / 100;
    level.effectsDuration = row.Float(22);
    level.fallDamageMultiplier = row.Float(23);
    level.baseDamageMultiplier = row.Float(24);
}

// The layout begins at 16; column 15 is not read. Damage goes through Float, so it may have a
// fraction, unlike the damages that are read with Int and then cast.
void ParseProgression(const SheetRow& row, casting::WindProgression& level) {
    level.lifeTime = row.Float(16);
    level.pushZoneDistance = row.Float(17);
    level.pushZoneWidth = row.Float(18);
    level.distancePerSecond = row.Float(19);
    level.damage = row.Float(20);
    level.speed = row.Float(21);
    level.damageCooldown = row.Float(22);
    level.maxMoveSpeed = row.Float(23);
    level.maxMoveSpeedDistance = row.Float(24);
    level.baseDamageMultiplier = row.Float(25);
}

// The lifetime is the one optional cell here: left blank it becomes 0 instead of failing the
// parse.
void ParseProgression(const SheetRow& row, casting::KatanaProgression& level) {
    level.damage = static_cast<float>(row.Int(15));
    level.moveSpeed = row.Float(16);
    level.lifeTime = row.OptionalFloat(17);
    level.maxMoveSpeed = row.Float(18);
    level.baseDamageMultiplier = row.Float(19);
}

// The kill chance stays in percent, as the field's name says: 5 is stored as 5, not 0.05.
void ParseProgression(const SheetRow& row, casting::BeamProgression& level) {
    level.lifeTime = row.Float(15);
    level.damage = row.Float(16);
    level.damageCooldown = row.Float(17);
    level.instantKillChancePercents = row.Float(18);
    level.baseDamageMultiplier = row.Float(19);
}

// The last two columns are in the opposite order to the ice block's: the base multiplier is at 23
// and the fall multiplier at 24. Copying lines between the two overloads would swap them without
// an error.
void ParseProgression(const SheetRow& row, casting::SpikyLogProgression& level) {
    level.fallDamage = row.Int(15);
    level.stunChancePercents = row.Int(16);
    level.stunDuration = row.Float(17);
    level.damage = row.Float(18);
    level.damageCooldown = row.Float(19);
    level.speed = row.Float(20);
    level.pushDistancePerSecond = row.Float(21);
    level.pushSeconds = row.Float(22);
    level.baseDamageMultiplier = row.Float(23);
    level.fallDamageMultiplier = row.Float(24);
}

// The shared cells are stored through the concrete type, and the same type then selects the
// ParseProgression overload. New overloads must be declared above this template to be found.
template <class Progression>
engine::Ref<casting::SpellProgression> ParseAs(const SheetRow& row) {
    const engine::Ref<Progression> level = engine::CreateAsset<Progression>();
    level->level = row.Int(LevelIndex);
    level->range = row.Float(RangeIndex);
    level->cooldownTime = row.Float(CooldownIndex);
    level->goldCost = row.Int(GoldCostIndex);
    level->shardsRequired = row.Int(ShardsRequiredIndex);
    ParseProgression(row, *level);
    return level;
}

}  // namespace

std::vector<SpellRow> SpellParser::ParseCsvToData(std::string_view csvData,
                                                  const RarityConfigs& rarityConfigs) {
    std::vector<SpellRow> spells;
    for (const SheetRow& row : SheetRow::ReadAll(csvData)) {
        // The row is added first and filled in place. The reference holds just for this pass,
        // because the next emplace_back may move the rows.
        SpellRow& spell = spells.emplace_back();
        spell.name = row.Text(NameIndex);
        // The cast accepts numbers that match no spell; the default case of ParseSpellProgression
        // rejects them at the end of this pass.
        spell.id = static_cast<boot::SpellId>(row.Int(IdIndex));
        spell.description = row.Text(DescriptionIndex);
        spell.shortDescription = row.Text(ShortDescriptionIndex);
        spell.openOrder = row.Int(OpenOrderIndex);
        spell.rarity = GetRarityConfig(row.Text(RarityIndex), rarityConfigs);
        spell.version = row.Int(VersionIndex);
        spell.progression = ParseSpellProgression(spell.id, row);
    }
    return spells;
}

engine::Ref<casting::RarityConfig> SpellParser::GetRarityConfig(std::string_view rarity,
                                                                const RarityConfigs& rarityConfigs) {
    using enum boot::RareType;
    const std::optional<boot::RareType> type = engine::ParseEnum<boot::RareType>(rarity, true);
    // An unrecognised name leaves the optional empty, which differs from each of the three values
    // and so takes the same throw. Past this check, type is known to hold a value.
    if (type != Common && type != Rare && type != Epic) {
        throw engine::ArgumentOutOfRangeError("rarity", fmt::format("No spell has the rarity '{}'.", rarity));
    }
    // Matching is by rarity type, and the ref comes from the caller's list; no config is created.
    // A recognised rarity that the list lacks is a separate error from an unknown name.
    const auto* config =
        engine::FindIf(rarityConfigs, [&](const auto& each) { return each->rareType == type; });
    if (!config) {
        throw engine::InvalidOperationError("No rarity config matches " + engine::EnumName(*type) + ".");
    }
    return *config;
}

engine::Ref<casting::SpellProgression> SpellParser::ParseSpellProgression(boot::SpellId spellId,
                                                                          const SheetRow& row) {
    // A new spell needs a case here and, unless its progression converts to a type handled above,
    // a ParseProgression overload as well.
    switch (spellId) {
        case boot::SpellId::Thunderbolt:
            return ParseAs<casting::ThunderboltProgression>(row);
        case boot::SpellId::Fireball:
            return ParseAs<casting::FireBallProgression>(row);
        case boot::SpellId::IceBlock:
            return ParseAs<casting::IceBlockProgression>(row);
        case boot::SpellId::Wind:
            return ParseAs<casting::WindProgression>(row);
        case boot::SpellId::Katana:
            return ParseAs<casting::KatanaProgression>(row);
        case boot::SpellId::MagicBolt:
            return ParseAs<casting::MagicBoltProgression>(row);
        case boot::SpellId::IceBolt:
            return ParseAs<casting::IceBoltProgression>(row);
        case boot::SpellId::Beam:
            return ParseAs<casting::BeamProgression>(row);
        case boot::SpellId::SpikyLog:
            return ParseAs<casting::SpikyLogProgression>(row);
        // Reached when the number in the sheet's id column matches none of the spells above.
        default:
            throw engine::ArgumentOutOfRangeError("spellId");
    }
}

}  // namespace devtools
