#pragma once

#include <optional>
#include <vector>

#include "Game/Hero/GemsSystem/Gem.h"
#include "Game/Hero/GemsSystem/GemBonusFactory.h"

namespace hero {

/// Looks gems up in the gem table, and tells how they act: through the attack calculation or as start
/// bonuses.
class GemProvider {
public:
    /// These two give nothing for an id that the table lacks.
    static const GemRow* GetGemRow(const std::string& id);
    static std::optional<Gem> CreateGem(const std::string& id);
    /// Skips such ids.
    static std::vector<Gem> CreateGems(const std::vector<std::string>& ids);

    static bool IsForBaseAtkCalculation(const std::string& id, const GemRow*& row);
    static bool IsForSpellAtkCalculation(const std::string& id, const GemRow*& row);
    /// Neither of those two, which is also true of an id that the table lacks.
    static bool IsStartBonus(const std::string& id);
    /// Throws for such an id, and for a kind that has no bonus.
    static GemBonuses GetBonusesFromGem(const std::string& id);
    /// The start bonuses of the current preset's gems. A gem that cannot give its own is logged and left out.
    static GemBonuses GetStartBonuses();
};

}  // namespace hero
