#pragma once

#include "Game/Bonuses/Configs/BonusConfig.h"
#include "Game/Bonuses/Configs/BonusesConfig.h"
#include "Game/DevelopmentTools/Sheets/Bonuses/HeaderIndexProvider.h"

namespace devtools {

/// The values of the bonus sheet's kind column.
enum class BonusType { Undefined = 0, NotImplemented = 1, Health = 2, SpellModule = 3, UnlockSpell = 4 };
ENGINE_ENUM(BonusType, Undefined, NotImplemented, Health, SpellModule, UnlockSpell)

/// Reads the bonus sheet, one line a bonus, into a variant of the catalogue.
class BonusParser {
public:
    static constexpr const char* VersionKey = "version";
    static constexpr const char* BonusTypeKey = "bonus_type";

    /// `csvData` holds the data lines only. A line without a usable kind is skipped with a warning, and a
    /// sheet without any bonus is an error. The variant takes the version of its first bonus.
    static engine::Ref<bonuses::BonusCollectionVariantConfig> ParseCsvToData(
        std::string_view csvData, const HeaderIndexProvider& header);

    static BonusType GetBonusType(const NamedRow& row);
    /// An empty link for a line that cannot become a bonus.
    static engine::Ref<bonuses::BonusConfig> ParseBonus(BonusType bonusType, const NamedRow& row);

    /// The ids of "a or b or c". An id counts only before " or " or the end of the cell.
    static bonuses::OrCondition ParseUnlockCondition(std::string_view cell);
};

}  // namespace devtools
