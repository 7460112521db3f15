/*
 * Defines the record of one stage and the parser that produces a list of them from sheet text.
 */
#pragma once

#include <string>
#include <vector>

#include "Game/Battlefield/LevelViews/LevelViewVariants.h"

namespace devtools {

// The parser fills this with designated initialisers, so reordering the fields means reordering
// them there too.
struct StageRow {
    int version = 0;
    std::string title;
    std::string stageId;
    int stageNumber = 0;
    int bestStart = 0;
    int bestEnd = 0;
    float healthFactor = 0;
    float speedFactor = 0;
    float attackFactor = 0;
    // May be empty, since its cell is optional in the sheet.
    std::string stageTypeLabel;
    battlefield::LevelViewTemplateVariant levelViewPrefabVariant{};
    battlefield::StageMiniatureVariant stageMiniatureVariant{};
    bool isTutorial = false;
    float waveHpUpIndex = 0;
};

class StageParser {
public:
    /// Every line is a stage; a header fails the parse.
    static std::vector<StageRow> ParseCsvToData(std::string_view csvData);
};

}  // namespace devtools
