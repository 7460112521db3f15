#pragma once

#include <string>
#include <vector>

#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace boot {

class GameDataService;
struct RewardRow;

/// Tells which spells a row of a reward table grants.
struct SpellRewardRowExtractor {
    /// The spell of a scroll, or the scrolls in a scroll chest; none for another row or an unknown chest.
    static std::vector<SpellId> GetSpellsFromRewardRow(const GameDataService& gameData,
                                                       const RewardRow& rewardRow);
    /// The spell of that name or number; throws for any other text.
    static SpellId GetSpell(const std::string& spellIdString);
};

}  // namespace boot
