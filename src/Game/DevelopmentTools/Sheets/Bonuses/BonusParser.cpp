/*
 * Turns the data lines of the bonus sheet into a catalogue variant. Each line is wrapped in a
 * NamedRow, its kind is read, and ParseBonus picks the matching parser, which fills the shared
 * columns through ParseShared and then adds its own. Spell bonuses also draw on SpellParamsParser
 * and ModuleParser. The header must come from the same sheet, because cells are found by column
 * name, and a column that is missing throws even where its cells are optional.
 */
#include "Game/DevelopmentTools/Sheets/Bonuses/BonusParser.h"

#include <cctype>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Format.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/DevelopmentTools/Sheets/Bonuses/ModuleParser.h"
#include "Game/DevelopmentTools/Sheets/Bonuses/SpellParamsParser.h"

namespace devtools {
namespace {

// Takes an unsigned char because std::isalnum is undefined for the negative values that a plain
// char can hold outside ASCII.
bool IsIdCharacter(unsigned char character) {
    return std::isalnum(character) || character == '_';
}

/// Whether an id may end where `rest` begins.
bool EndsId(std::string_view rest) {
    // If only spaces remain, the search gives npos, and the minimum turns that into the full size,
    // so the rest becomes empty. " or b" then passes, while " and b" does not.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    return rest.empty() || rest.starts_with("or ");
}

void AddCondition(std::string_view cell, std::vector<bonuses::OrCondition>& conditions) {
    // A cell that yields no id adds nothing, so the lists hold only conditions with at least one
    // id.
    if (bonuses::OrCondition condition = BonusParser::ParseUnlockCondition(cell);
        !condition.bonusId.empty()) {
        conditions.push_back(std::move(condition));
    }
}

/// A new bonus with the columns that all kinds share.
template <class Config>
engine::Ref<Config> ParseShared(const NamedRow& row) {
    const engine::Ref<Config> bonus = engine::CreateAsset<Config>();
    bonus->id = row.Text("bonus_id");
    bonus->title = row.Text("bonus_title");
    bonus->description = row.Text("bonus_description");
    bonus->isStrongBonus = row.Flag("strong_bonus");
    bonus->isOneTimeBonus = row.Flag("one_time");
    bonus->isPermanent = row.Flag("is_permanent");
    bonus->bonusChance = row.Float("bonus_chance");
    bonus->minLevel = row.OptionalInt("min_level");
    // Each filled column becomes an entry of its own, and the ids within a cell are alternatives:
    // "a or b" and "c" give two entries, {a, b} and {c}.
    for (const char* key : {"condition_1", "condition_2", "condition_3"}) {
        AddCondition(row.OptionalText(key), bonus->requiredBonuses);
    }
    AddCondition(row.OptionalText("ban_condition"), bonus->lockConditions);
    return bonus;
}

engine::Ref<bonuses::BonusConfig> ParseHealthBonus(const NamedRow& row) {
    const auto bonus = ParseShared<bonuses::HealthBonusConfig>(row);
    bonus->healthPercents = row.Int("castle_hp");
    bonus->applyToMaxValue = row.Flag("castle_apply_to_max");
    // Not a column of the sheet: castle_hp is always taken as a percentage.
    bonus->usePercents = true;
    return bonus;
}

engine::Ref<bonuses::BonusConfig> ParseUnlockSpellBonus(const NamedRow& row) {
    const auto bonus = ParseShared<bonuses::UnlockSpellBonusConfig>(row);
    // The cell holds the spell's number, which has to match a value of SpellId.
    bonus->spellId = static_cast<boot::SpellId>(row.Int("spell_id"));
    return bonus;
}

engine::Ref<bonuses::BonusConfig> ParseSpellBonus(const NamedRow& row) {
    const auto spellId = static_cast<boot::SpellId>(row.Int("spell_id"));
    const engine::Ref<bonuses::SpellParamsChangeConfig> changes = SpellParamsParser::Parse(spellId, row);
    const std::optional<ModuleParser::Modules> modules = ModuleParser::Parse(row);
    // No value means a module that the game lacks, and the whole line is refused. An empty list is
    // different: it is a valid bonus without modules.
    if (!modules) {
        common::Logger::LogError("SpellBonusParser",
                                 engine::Format("Module is not implemented: {0}, Bonus: {1}", spellId,
                                                row.OptionalText("bonus_title")));
        return nullptr;
    }
    const auto bonus = ParseShared<bonuses::SpellBonusConfig>(row);
    bonus->spellId = spellId;
    bonus->spellParamsChanges = changes;
    bonus->modules = *modules;
    bonus->unlockSpellLevel = row.OptionalInt("unlock_evolution_level");
    // Without a readable number there is no upper level, so the largest int stands in for it.
    bonus->lockSpellLevel = row.TryInt("lock_evolution_level").value_or(std::numeric_limits<int>::max());
    bonus->spellTowerChanges = {.cooldownPercents = row.OptionalInt("basic_cooldown"),
                                .rangePercents = row.OptionalInt("target_search_range"),
                                .addShootsDelay = row.OptionalFloat("barrage_delay"),
                                .addShootsCount = row.OptionalInt("barrage_shots"),
                                .addTargetsCount = row.OptionalInt("multicast_targets"),
                                .addTargetShootDelay = row.OptionalFloat("multicast_delay"),
                                .viewSizePercents = row.OptionalFloat("prefab_size_percents"),
                                .spellVariant = row.OptionalText("alternative_look_id")};
    return bonus;
}

}  // namespace

engine::Ref<bonuses::BonusCollectionVariantConfig> BonusParser::ParseCsvToData(
    std::string_view csvData, const HeaderIndexProvider& header) {
    bonuses::BonusConfigList accepted;
    std::optional<int> version;
    for (const SheetRow& line : SheetRow::ReadAll(csvData)) {
        const NamedRow row(line, header);
        const BonusType bonusType = GetBonusType(row);
        // An empty link skips just this line, and the remaining lines are still read.
        if (const engine::Ref<bonuses::BonusConfig> bonus = ParseBonus(bonusType, row)) {
            // Once a version is set, the version cells of later lines are not even read. With 7 in
            // the first accepted line and 8 in the next, the result is 7.
            version = version ? *version : row.Int(VersionKey);
            accepted.push_back(bonus);
        } else {
            common::Logger::LogWarning("BonusParser", engine::Format("Failed to parse bonus {0}", bonusType));
        }
    }
    // Version and bonuses are set together, so a missing version means that no line was accepted.
    if (!version) {
        throw engine::ArgumentNullError("version");
    }
    const auto variant = engine::CreateAsset<bonuses::BonusCollectionVariantConfig>();
    variant->Editor_Setup(*version, std::move(accepted));
    return variant;
}

BonusType BonusParser::GetBonusType(const NamedRow& row) {
    // Text that names no kind becomes Undefined, which ParseBonus turns down, so one bad cell does
    // not stop the import.
    return row.TryEnum<BonusType>(BonusTypeKey).value_or(BonusType::Undefined);
}

engine::Ref<bonuses::BonusConfig> BonusParser::ParseBonus(BonusType bonusType, const NamedRow& row) {
    switch (bonusType) {
        case BonusType::Health:
            return ParseHealthBonus(row);
        case BonusType::SpellModule:
            return ParseSpellBonus(row);
        case BonusType::UnlockSpell:
            return ParseUnlockSpellBonus(row);
        // Undefined and NotImplemented both end here.
        default:
            return nullptr;
    }
}

// Walks the cell run by run. In "fire_1 or ice" the run "fire_1" is followed by " or " and is
// kept; "or" is followed by " ice" and is dropped; "ice" ends the cell and is kept.
bonuses::OrCondition BonusParser::ParseUnlockCondition(std::string_view cell) {
    bonuses::OrCondition condition;
    while (!cell.empty()) {
        const size_t length = std::ranges::find_if_not(cell, IsIdCharacter) - cell.begin();
        if (length > 0 && EndsId(cell.substr(length))) {
            condition.bonusId.emplace_back(cell.substr(0, length));
        }
        // Moves on by at least one character. At a space the run has length 0, and without the
        // minimum the loop would never end.
        cell.remove_prefix(std::max<size_t>(length, 1));
    }
    return condition;
}

}  // namespace devtools
