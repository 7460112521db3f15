/*
 * Builds enemy rows from the sheet, one for each line whose name is a known enemy. GetEnemyType
 * decides whether a line counts, and ParseEnemy then reads its cells with the help of
 * ParseWeakness. Errors about names are caught and logged, while an error from a number cell
 * leaves ParseCsvToData and discards the rows read so far.
 */
#include "Game/DevelopmentTools/Sheets/EnemyParser.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Strings.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/DevelopmentTools/Sheets/SheetRow.h"

namespace devtools {
namespace {

using battlefield::EnemyVariant;
using battlefield::WeaknessData;

// Positions in the sheet, counted from 0; column 0 is not read. The later values follow from the
// first, so an entry inserted in the middle shifts those after it.
enum Column {
    VersionIndex = 1,
    MobIdIndex,
    DamageIndex,
    HealthIndex,
    SpeedIndex,
    LightningIndex,
    FireIndex,
    IceIndex,
    AirIndex,
    ArcanaIndex,
    ExplosionIndex,
    DisplayNameIndex,
    DescriptionIndex
};

EnemyVariant GetEnemyType(const SheetRow& row) {
    try {
        // Spaces are removed so that a name typed as two words can match an enumerator: "Big Mob"
        // is looked up as "BigMob". A blank name skips the lookup and so logs no error here, just
        // the caller's warning.
        const std::string name = engine::Replace(row.OptionalText(MobIdIndex), " ", "");
        return name.empty() ? EnemyVariant::Undefined : common::ParserHelper::ParseEnum<EnemyVariant>(name);
    } catch (const engine::Error& error) {
        common::Logger::LogError("EnemyParser", error.what());
        return EnemyVariant::Undefined;
    }
}

std::vector<WeaknessData> ParseWeakness(const SheetRow& row) {
    using enum battlefield::DamageType;
    constexpr std::pair<Column, battlefield::DamageType> Columns[] = {
        {LightningIndex, Lightning}, {FireIndex, Fire},          {IceIndex, Ice}, {AirIndex, Air},
        {ArcanaIndex, Arcana},       {ExplosionIndex, Explosion}};
    std::vector<WeaknessData> weakness;
    for (const auto& [column, type] : Columns) {
        // The test is on the optional, not on the number: an absent cell adds no entry, but a
        // typed 0 adds one with 0 percent.
        if (const std::optional<int> percents = row.TryInt(column)) {
            weakness.push_back({type, *percents});
        }
    }
    return weakness;
}

EnemyProgressionRow ParseEnemy(EnemyVariant enemyType, int version, const SheetRow& row) {
    return {.enemyVariant = enemyType,
            .version = version,
            .health = row.Int(HealthIndex),
            .speed = row.Float(SpeedIndex),
            .damage = row.Int(DamageIndex),
            .weakness = ParseWeakness(row),
            .displayName = row.OptionalText(DisplayNameIndex),
            .description = row.OptionalText(DescriptionIndex)};
}

}  // namespace

std::vector<EnemyProgressionRow> EnemyParser::ParseCsvToData(std::string_view csvData) {
    std::vector<EnemyProgressionRow> enemies;
    for (const SheetRow& row : SheetRow::ReadAll(csvData)) {
        const EnemyVariant enemyType = GetEnemyType(row);
        if (enemyType == EnemyVariant::Undefined) {
            common::Logger::LogWarning("EnemyParser", engine::Format("Failed to parse enemy {0}", enemyType));
        } else {
            // The first accepted row supplies the version. Skipped lines before it don't count,
            // and the version cells of later rows are not read.
            enemies.push_back(ParseEnemy(
                enemyType, enemies.empty() ? row.Int(VersionIndex) : enemies.front().version, row));
        }
    }
    return enemies;
}

}  // namespace devtools
