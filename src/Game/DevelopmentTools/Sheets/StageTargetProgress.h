/*
 * Holds the target spell levels per stage, from parsing to storage. The parser returns a list of
 * stages, each with its spell levels, and Editor_Setup places such a list in the config asset,
 * from which it is read back.
 */
#pragma once

#include <string_view>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace devtools {

struct SpellLevel {
    boot::SpellId spellId{};
    int level = 0;

    ENGINE_FIELDS(SpellLevel, spellId, level)
};

/// The card levels that a player is expected to have by a stage.
struct StageTargetProgress {
    int stageNumber = 0;
    std::vector<SpellLevel> spellLevels;

    ENGINE_FIELDS(StageTargetProgress, stageNumber, spellLevels)
};

class StageTargetProgressConfig final : public engine::Asset {
public:
    // Refers to the asset's own list, so element references taken from it don't survive a later
    // Editor_Setup.
    const std::vector<StageTargetProgress>& StageTargetProgresses() const { return stageProgresses; }
    // Replaces the whole list and merges nothing. Taking it by value lets a caller move its list
    // in without a copy.
    void Editor_Setup(std::vector<StageTargetProgress> progresses) {
        stageProgresses = std::move(progresses);
    }

private:
    std::vector<StageTargetProgress> stageProgresses;

    ENGINE_FIELDS(StageTargetProgressConfig, stageProgresses)
};

class StageTargetProgressParser {
public:
    static std::vector<StageTargetProgress> ParseCsvToData(std::string_view csvData);
};

}  // namespace devtools
