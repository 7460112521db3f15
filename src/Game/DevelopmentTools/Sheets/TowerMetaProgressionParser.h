#pragma once

#include <string_view>
#include <vector>

namespace devtools {

/// One level of the tower's upgrades. The sheet has no prices in gems.
struct TowerMetaProgressionRow {
    int Level = 0;
    int Damage = 0;
    int DamagePriceSoft = 0;
    int DamagePriceHard = 0;
    float Radius = 0;
    int RadiusPriceSoft = 0;
    int RadiusPriceHard = 0;
    float AttackSpeed = 0;
    int AttackSpeedPriceSoft = 0;
    int AttackSpeedPriceHard = 0;
};

class TowerMetaProgressionParser {
public:
    static std::vector<TowerMetaProgressionRow> ParseCsvToData(std::string_view csvData);
};

}  // namespace devtools
