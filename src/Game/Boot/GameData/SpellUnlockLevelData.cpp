/*
 * Builds a map from spell to unlock level by walking the level rewards once, and answers lookups
 * from that map. A spell text that cannot be parsed stops the build with an exception.
 */
#include "Game/Boot/GameData/SpellUnlockLevelData.h"

#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/SpellRewardRowExtractor.h"

namespace boot {

std::optional<int> SpellUnlockLevelData::TryGetUnlockLevel(SpellId spellId) const {
    const UnlockSpellRow* row = _spellUnlockLevel.Find(spellId);
    // Rows made by CreateNone carry the level -1, which must not reach the caller as a real level.
    if (row && row->Condition == SpellUnlockCondition::ProgressLevel) {
        return row->UnlockLevel;
    }
    return std::nullopt;
}

SpellUnlockLevelData SpellUnlockLevelDataGenerator::Generate(const GameDataService& gameDataService) {
    SpellUnlockLevelData::Rows unlocks;
    for (const auto& [level, rows] : gameDataService.LevelRewards()) {
        for (const RewardRow& row : rows) {
            for (SpellId spell : SpellRewardRowExtractor::GetSpellsFromRewardRow(gameDataService, row)) {
                // TryAdd keeps the entry that is already there: a spell met at level 3 and again
                // at level 7 stays at 3.
                unlocks.TryAdd(spell,
                               SpellUnlockLevelData::UnlockSpellRow::CreateForProgressLevel(spell, level));
            }
        }
    }
    return SpellUnlockLevelData(std::move(unlocks));
}

}  // namespace boot
