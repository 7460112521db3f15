#pragma once

#include <string>
#include <vector>

#include "Game/Battlefield/Damage/WeaknessData.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"

namespace devtools {

struct EnemyProgressionRow {
    battlefield::EnemyVariant enemyVariant{};
    int version = 0;
    int health = 0;
    float speed = 0;
    int damage = 0;
    std::vector<battlefield::WeaknessData> weakness;
    std::string displayName;
    std::string description;
};

class EnemyParser {
public:
    /// A line that names no enemy is logged and skipped. All rows take the version of the first.
    static std::vector<EnemyProgressionRow> ParseCsvToData(std::string_view csvData);
};

}  // namespace devtools
