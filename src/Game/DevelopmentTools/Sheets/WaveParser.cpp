/*
 * Reads the wave sheet, keeping just the lines that describe a spawn. Each line passes checks on
 * its target count, end time and enemy name, read leniently so that blank cells don't throw. Lines
 * that pass are read again with the strict readers, where a bad cell ends the whole parse.
 */
#include "Game/DevelopmentTools/Sheets/WaveParser.h"

#include "Engine/Core/Log.h"
#include "Game/DevelopmentTools/Sheets/SheetRow.h"

namespace devtools {
namespace {

// The sheet goes from sub-wave to wave to stage, the reverse of the order in which the row is
// filled below.
enum Column {
    VersionIndex,
    SubWaveNumberIndex,
    WaveNumberIndex,
    StageNumberIndex,
    EnemyNameIndex,
    TargetCountIndex,
    WaveDelayStartTimeIndex,
    StartTimeIndex,
    EndTimeIndex,
    WaveDelayEndTimeIndex,
    CurveNameIndex,
    WaveTypeIndex,
    BossHealthIndex
};

}  // namespace

std::vector<WaveRow> WaveParser::ParseCsvToData(std::string_view csvData) {
    std::vector<WaveRow> waves;
    for (const SheetRow& row : SheetRow::ReadAll(csvData)) {
        // A blank count reads as 0, so unused lines are skipped silently. This comes before the
        // end-time check, which would otherwise log an error for each of them.
        if (row.OptionalInt(TargetCountIndex) < 1) {
            continue;
        }
        // A blank end time also reads as 0: the line is logged and dropped, and parsing goes on.
        if (row.OptionalFloat(EndTimeIndex) <= 0) {
            engine::Log::Error("Failed to parse wave row...");
        } else if (!row.OptionalText(EnemyNameIndex).empty()) {
            // A line without an enemy name is dropped with no log entry. Boss health stays
            // optional and is 0 when blank.
            waves.push_back({.version = row.Int(VersionIndex),
                             .stageNumber = row.Int(StageNumberIndex),
                             .waveNumber = row.Int(WaveNumberIndex),
                             .subWaveNumber = row.Int(SubWaveNumberIndex),
                             .targetCount = row.Int(TargetCountIndex),
                             .waveDelayStartTime = row.Float(WaveDelayStartTimeIndex),
                             .waveDelayEndTime = row.Float(WaveDelayEndTimeIndex),
                             .subWaveStartTime = row.Float(StartTimeIndex),
                             .subWaveEndTime = row.Float(EndTimeIndex),
                             .enemyName = row.Text(EnemyNameIndex),
                             .curveName = row.Text(CurveNameIndex),
                             .waveType = row.Enum<battlefield::WaveType>(WaveTypeIndex),
                             .bossHealth = row.OptionalInt(BossHealthIndex)});
        }
    }
    return waves;
}

}  // namespace devtools
