/*
 * Reads the tower's upgrade sheet, one level per line, by column position. The hard prices have no
 * column and keep their default of 0.
 */
#include "Game/DevelopmentTools/Sheets/TowerMetaProgressionParser.h"

#include "Engine/Core/Math.h"
#include "Game/DevelopmentTools/Sheets/SheetRow.h"

namespace devtools {
namespace {

enum Column {
    LevelIndex,
    DamageIndex,
    DamagePriceSoftIndex,
    AttackSpeedIndex,
    AttackSpeedPriceSoftIndex,
    RadiusIndex,
    RadiusPriceSoftIndex
};

}  // namespace

std::vector<TowerMetaProgressionRow> TowerMetaProgressionParser::ParseCsvToData(std::string_view csvData) {
    std::vector<TowerMetaProgressionRow> levels;
    for (const SheetRow& row : SheetRow::ReadAll(csvData)) {
        // Damage may have a fraction in the sheet and is rounded to a whole number, so 12.6
        // becomes 13. The initialisers follow the struct's field order, which puts radius before
        // attack speed, while the sheet has them the other way round.
        levels.push_back({.Level = row.Int(LevelIndex),
                          .Damage = engine::RoundToInt(row.Float(DamageIndex)),
                          .DamagePriceSoft = row.Int(DamagePriceSoftIndex),
                          .Radius = row.Float(RadiusIndex),
                          .RadiusPriceSoft = row.Int(RadiusPriceSoftIndex),
                          .AttackSpeed = row.Float(AttackSpeedIndex),
                          .AttackSpeedPriceSoft = row.Int(AttackSpeedPriceSoftIndex)});
    }
    return levels;
}

}  // namespace devtools
