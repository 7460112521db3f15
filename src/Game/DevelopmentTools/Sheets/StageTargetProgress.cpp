/*
 * Reads the expected spell levels of each stage from a sheet with one line per stage and one
 * column per spell. Each line becomes a StageTargetProgress with one entry for each spell column.
 * The level cells are required, so a bad one ends the parse.
 */
#include "Game/DevelopmentTools/Sheets/StageTargetProgress.h"

#include "Engine/Assets/Register.h"
#include "Game/DevelopmentTools/Sheets/SheetRow.h"

namespace devtools {
namespace {

// Two columns go by other names than their spell ids: Icicle fills IceBolt and IceTouch fills
// IceBlock.
enum Column {
    StageNumberIndex,
    MagicBoltIndex,
    FireballIndex,
    IcicleIndex,
    ThunderboltIndex,
    KatanaIndex,
    WindIndex,
    BeamIndex,
    SpikyLogIndex,
    IceTouchIndex
};

}  // namespace

ENGINE_REGISTER(StageTargetProgressConfig)

std::vector<StageTargetProgress> StageTargetProgressParser::ParseCsvToData(std::string_view csvData) {
    using enum boot::SpellId;
    std::vector<StageTargetProgress> stages;
    for (const SheetRow& row : SheetRow::ReadAll(csvData)) {
        // Entries come out in the order written here, not in column order. A level of 0 still gets
        // its entry, so each stage lists the same nine spells.
        stages.push_back({row.Int(StageNumberIndex),
                          {{MagicBolt, row.Int(MagicBoltIndex)},
                           {IceBolt, row.Int(IcicleIndex)},
                           {Fireball, row.Int(FireballIndex)},
                           {IceBlock, row.Int(IceTouchIndex)},
                           {Katana, row.Int(KatanaIndex)},
                           {Wind, row.Int(WindIndex)},
                           {Thunderbolt, row.Int(ThunderboltIndex)},
                           {Beam, row.Int(BeamIndex)},
                           {SpikyLog, row.Int(SpikyLogIndex)}}});
    }
    return stages;
}

}  // namespace devtools
