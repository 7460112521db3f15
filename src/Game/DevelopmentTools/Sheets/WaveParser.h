#pragma once

#include <string>
#include <vector>

#include "Game/Battlefield/Waves/WaveConfig.h"

namespace devtools {

/// One sub-wave. Times are seconds.
struct WaveRow {
    int version = 0;
    int stageNumber = 0;
    int waveNumber = 0;
    int subWaveNumber = 0;
    int targetCount = 0;
    float waveDelayStartTime = 0;
    float waveDelayEndTime = 0;
    float subWaveStartTime = 0;
    float subWaveEndTime = 0;
    std::string enemyName;
    std::string curveName;
    battlefield::WaveType waveType{};
    int bossHealth = 0;
};

class WaveParser {
public:
    /// Passes over lines without a target count or an enemy, which headers and notes are.
    static std::vector<WaveRow> ParseCsvToData(std::string_view csvData);
};

}  // namespace devtools
