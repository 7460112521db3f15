/*
 * Builds the on-hit module configs of a bonus line. Parse first turns away a line that asks for an
 * unimplemented module, then calls TryParse once for each kind of module. TryParse checks the flag
 * column, creates the config and lets the type of its data choose the Fill overload that copies
 * the columns. The modules come out in the order of these calls, whatever the order of the sheet's
 * columns.
 */
#include "Game/DevelopmentTools/Sheets/Bonuses/ModuleParser.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Strings.h"

namespace devtools {
namespace {

using casting::ModuleBoolParam;

// The words the sheet uses for the health that relative damage is measured from.
enum class RelativeDamage { Max = 0, Current = 1 };
ENGINE_ENUM(RelativeDamage, Max, Current)

void Fill(const NamedRow& row, casting::StunModuleData& data) {
    data.stunChance = row.OptionalInt("stun_chance");
    data.stunDuration = row.OptionalFloat("stun_duration");
}

void Fill(const NamedRow& row, casting::FireModuleData& data) {
    // This module reads all its cells with the plain calls, where the other overloads use the
    // optional ones. They are read only when the line's burn_module flag is set.
    data.burnChance = row.Int("burn_chance");
    data.burningCooldown = row.Float("burn_interval_sec");
    data.burningDuration = row.Float("burn_duration_sec");
    data.damagePercents = row.Float("burn_dot");
    data.longBurnChance = row.Int("burn_long_chance");
    data.longBurnDuration = row.Float("burn_long_sec");
}

void Fill(const NamedRow& row, casting::SlownessModuleData& data) {
    data.slownessChance = row.OptionalInt("chill_chance");
    // This cell has to be a whole number, while the durations and the slowing percentage below may
    // have fractions.
    data.damagePercents = row.OptionalWhole("chill_dmg");
    data.slownessDuration = row.OptionalFloat("chill_duration");
    data.slownessDamageCooldown = row.OptionalFloat("chill_dot_interval");
    data.slownessPercent = row.OptionalFloat("chill_slow_percents");
}

void Fill(const NamedRow& row, casting::CriticalDamageModuleData& data) {
    data.chancePercents = row.OptionalInt("crit_chance");
    data.damagePercents = row.OptionalInt("crit_factor");
}

void Fill(const NamedRow& row, casting::ExplosionModuleData& data) {
    data.explosionRadius = row.OptionalFloat("expl_aoe_radius");
    data.explosionDamagePercents = row.OptionalInt("expl_dmg");
}

void Fill(const NamedRow& row, casting::SubMissileModuleData& data) {
    // The keys follow the sheet's own spelling, "missle" in most columns but "missile" in the size
    // one. Correcting a key here without renaming the column makes the lookup throw.
    data.count = row.OptionalInt("missle_count");
    data.damagePercents = row.OptionalInt("missle_dmg");
    data.flySpeed = row.OptionalWhole("missle_fly_speed");
    data.penetrations = row.OptionalInt("missle_pierce");
    data.hitsLimit = row.OptionalInt("missle_generation");
    data.damageRadius = row.OptionalFloat("missle_dmg_radius");
    data.viewSizePercents = row.OptionalFloat("missile_prefab_size_percents");
    // An empty or unknown pattern becomes Undefined and does not stop the import.
    data.flyPattern =
        row.TryEnum<casting::FlyPattern>("missle_pattern").value_or(casting::FlyPattern::Undefined);
}

void Fill(const NamedRow& row, casting::DisplacementModuleData& data) {
    // Both columns take whole numbers only, unlike the durations of the stun and chill modules.
    data.seconds = row.OptionalWhole("displace_sec");
    data.pushDistancePerSecond = row.OptionalWhole("displace_speed");
}

void Fill(const NamedRow& row, casting::RelativeDamageModuleData& data) {
    data.chancePercents = row.OptionalInt("relative_damage_chance");
    data.damagePercents = row.OptionalInt("relative_damage_percents");
    data.bossDamagePercents = row.OptionalInt("relative_damage_boss_percents");
    // Stays like this when the cell holds neither word. "Max" turns it into True and "Current"
    // into False, so an empty cell is not the same as "Current".
    data.relativeFromMaxHealth = ModuleBoolParam::NoChanges;
    if (const auto base = row.TryEnum<RelativeDamage>("relative_damage_from_max_health")) {
        data.relativeFromMaxHealth =
            base == RelativeDamage::Max ? ModuleBoolParam::True : ModuleBoolParam::False;
    }
    data.canKill = row.BoolParam("relative_damage_can_kill");
}

void Fill(const NamedRow& row, casting::InstantKillModuleData& data) {
    data.chancePercents = row.OptionalWhole("instant_kill_chance");
}

std::vector<casting::ModuleType> TryParseInnerModules(std::string_view cell) {
    std::vector<casting::ModuleType> types;
    // Empty pieces are dropped, so an empty cell gives an empty list and a trailing comma adds
    // nothing. Every other piece must be readable as a ModuleType by ParseEnum.
    for (const std::string& name : engine::Split(cell, ',')) {
        if (!name.empty()) {
            types.push_back(common::ParserHelper::ParseEnum<casting::ModuleType>(name));
        }
    }
    return types;
}

// Adds one module if its flag is set; otherwise its other columns are not read at all. A new kind
// of module needs a Fill overload for its data, declared above this template, and a call in Parse.
template <class Config>
void TryParse(const NamedRow& row, std::string_view flagKey, std::string_view innerKey,
              ModuleParser::Modules& modules) {
    if (row.Flag(flagKey)) {
        const engine::Ref<Config> module = engine::CreateAsset<Config>();
        Fill(row, module->data);
        module->data.ParentModules = TryParseInnerModules(row.OptionalText(innerKey));
        modules.push_back(module);
    }
}

}  // namespace

std::optional<ModuleParser::Modules> ModuleParser::Parse(const NamedRow& row) {
    // Checked before anything is created, so a refused line leaves no module assets behind. A line
    // without any flag set passes and gives an empty list.
    if (!IsModuleImplemented(row)) {
        return std::nullopt;
    }
    Modules modules;
    TryParse<casting::StunModuleConfig>(row, "stun_module", "stun_inner", modules);
    TryParse<casting::FireModuleConfig>(row, "burn_module", "burn_inner", modules);
    TryParse<casting::SlownessModuleConfig>(row, "chill_module", "chill_inner", modules);
    TryParse<casting::CriticalDamageModuleConfig>(row, "crit_module", "crit_inner", modules);
    // The flag and inner columns do not always share a prefix: explosion_module goes with
    // expl_inner, and submissle_module with missle_inner.
    TryParse<casting::ExplosionModuleConfig>(row, "explosion_module", "expl_inner", modules);
    TryParse<casting::SubMissileModuleConfig>(row, "submissle_module", "missle_inner", modules);
    TryParse<casting::DisplacementModuleConfig>(row, "displace_module", "displace_inner", modules);
    TryParse<casting::RelativeDamageModuleConfig>(row, "relative_damage_module", "relative_damage_inner",
                                                  modules);
    TryParse<casting::InstantKillModuleConfig>(row, "instant_kill_module", "instant_kill_inner", modules);
    return modules;
}

}  // namespace devtools
