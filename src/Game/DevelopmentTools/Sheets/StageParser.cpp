/*
 * Converts each line of the stage sheet into a StageRow, in sheet order. Cells are found by
 * position through Column and converted by SheetRow. An error in one cell ends the whole parse, so
 * a partial list is never returned.
 */
#include "Game/DevelopmentTools/Sheets/StageParser.h"

#include "Game/DevelopmentTools/Sheets/SheetRow.h"

namespace devtools {
namespace {

// Counted from 0 in sheet order, so an entry may be added or moved only together with its column.
enum Column {
    VersionIndex,
    StageNumberIndex,
    TitleIndex,
    StageIdIndex,
    BestStartIndex,
    BestEndIndex,
    HealthIndex,
    SpeedIndex,
    AttackIndex,
    StageTypeIndex,
    LocationStyleIndex,
    MiniatureSpriteIndex,
    TutorialFlagIndex,
    WaveHpUpIndex
};

}  // namespace

std::vector<StageRow> StageParser::ParseCsvToData(std::string_view csvData) {
    std::vector<StageRow> stages;
    for (const SheetRow& row : SheetRow::ReadAll(csvData)) {
        // The initialisers must follow the order of StageRow's fields, not that of the columns:
        // the stage number is column 1 but comes after the title and id. The stage type is the one
        // cell read as optional.
        stages.push_back(
            {.version = row.Int(VersionIndex),
             .title = row.Text(TitleIndex),
             .stageId = row.Text(StageIdIndex),
             .stageNumber = row.Int(StageNumberIndex),
             .bestStart = row.Int(BestStartIndex),
             .bestEnd = row.Int(BestEndIndex),
             .healthFactor = row.Float(HealthIndex),
             .speedFactor = row.Float(SpeedIndex),
             .attackFactor = row.Float(AttackIndex),
             .stageTypeLabel = row.OptionalText(StageTypeIndex),
             .levelViewPrefabVariant = row.Enum<battlefield::LevelViewTemplateVariant>(LocationStyleIndex),
             .stageMiniatureVariant = row.Enum<battlefield::StageMiniatureVariant>(MiniatureSpriteIndex),
             .isTutorial = row.Flag(TutorialFlagIndex),
             .waveHpUpIndex = row.Float(WaveHpUpIndex)});
    }
    return stages;
}

}  // namespace devtools
