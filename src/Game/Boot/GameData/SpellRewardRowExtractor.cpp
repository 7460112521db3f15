/*
 * Collects the spells that one reward row grants, from the row itself or from the chest it names,
 * and turns their texts into SpellId values. A text that does not parse ends the whole call with
 * an exception, so no partial list comes back.
 */
#include "Game/Boot/GameData/SpellRewardRowExtractor.h"

#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/Helpers/ParserHelper.h"

namespace boot {

std::vector<SpellId> SpellRewardRowExtractor::GetSpellsFromRewardRow(const GameDataService& gameData,
                                                                     const RewardRow& rewardRow) {
    std::vector<SpellId> spells;
    if (rewardRow.type == RewardType::Scroll) {
        spells.push_back(GetSpell(rewardRow.id));
    } else if (rewardRow.type == RewardType::ChestScroll) {
        // Here the row's id is the key of a chest, and the spell names stand in the chest's own
        // rows. A scroll listed twice is returned twice.
        for (const ChestRewardRow& item : gameData.ChestRewards().ValueOr(rewardRow.id)) {
            if (item.rewardType == RewardType::Scroll) {
                spells.push_back(GetSpell(item.assetId));
            }
        }
    }
    return spells;
}

SpellId SpellRewardRowExtractor::GetSpell(const std::string& spellIdString) {
    if (const auto spell = common::ParserHelper::TryParseEnum<SpellId>(spellIdString)) {
        return *spell;
    }
    throw engine::ArgumentOutOfRangeError("spellIdString", "Failed to parse spell id: " + spellIdString);
}

}  // namespace boot
