#pragma once

#include <string>
#include <vector>

#include "Game/Casting/AutoTower/Configs/RarityConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellProgression.h"
#include "Game/DevelopmentTools/Sheets/SheetRow.h"

namespace devtools {

/// One card level of one spell.
struct SpellRow {
    boot::SpellId id{};
    std::string name;
    std::string description;
    std::string shortDescription;
    int openOrder = 0;
    int version = 0;
    engine::Ref<casting::RarityConfig> rarity;
    engine::Ref<casting::SpellProgression> progression;
};

/// Reads the spell sheet, whose columns from 15 on mean something else for each spell.
class SpellParser {
public:
    using RarityConfigs = std::vector<engine::Ref<casting::RarityConfig>>;

    /// Every line is a row; a header fails the parse.
    static std::vector<SpellRow> ParseCsvToData(std::string_view csvData, const RarityConfigs& rarityConfigs);

    /// "common", "rare" or "epic", in any letter case.
    static engine::Ref<casting::RarityConfig> GetRarityConfig(std::string_view rarity,
                                                              const RarityConfigs& rarityConfigs);
    /// A new progression of the spell's own kind.
    static engine::Ref<casting::SpellProgression> ParseSpellProgression(boot::SpellId spellId,
                                                                        const SheetRow& row);
};

}  // namespace devtools
