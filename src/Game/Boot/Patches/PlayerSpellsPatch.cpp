/*
 * Finds cards that stayed locked although the level reward granting them was collected. For each
 * such level up to the capped player level, the check reads the reward rows, extracts their spells
 * and stores those still locked. Launch unlocks from that stored list, so the check has to run
 * first.
 */
#include "Game/Boot/Patches/PlayerSpellsPatch.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/SpellRewardRowExtractor.h"

namespace boot {

ENGINE_REGISTER(PlayerSpellsPatch)

bool PlayerSpellsPatch::IsNeedToPatch() {
    const PlayerResourcesModel& resources = GameDataService::Instance().PlayerResources();
    // Starts each check with a fresh list. From here on an empty list means that nothing was
    // found, while an unset one means that no check has run.
    _spellsToUnlock.emplace();
    for (int level = 1; level <= LevelsToWalk(); ++level) {
        if (resources.GetLevelRewardState(level) == RewardCollectionState::Collected) {
            // A level without reward rows throws; the guard keeps that to the one level, and the
            // search goes on.
            engine::Guarded([&] { AddLockedSpells(level); });
        }
    }
    return !_spellsToUnlock->empty();
}

bool PlayerSpellsPatch::Launch() {
    if (!_spellsToUnlock) {
        return false;
    }
    for (SpellId spell : *_spellsToUnlock) {
        GameDataService::Instance().CardProgress().UnlockCard(spell);
    }
    return true;
}

engine::Routine PlayerSpellsPatch::Save() {
    return GameDataService::Instance().CardProgress().ApplyChanges();
}

void PlayerSpellsPatch::AddLockedSpells(int level) {
    const GameDataService& data = GameDataService::Instance();
    const std::vector<RewardRow>* rows = data.LevelRewards().Find(level);
    if (!rows) {
        throw engine::ArgumentOutOfRangeError(
            "level", engine::Format("Failed to get LevelRewards for level: {0}", level));
    }
    for (const RewardRow& row : *rows) {
        for (SpellId spell : SpellRewardRowExtractor::GetSpellsFromRewardRow(data, row)) {
            if (data.CardProgress().GetCardProgress(spell).State == CardState::Locked) {
                // Nothing is unlocked during the search, so a spell granted by two levels is
                // listed twice.
                _spellsToUnlock->push_back(spell);
            }
        }
    }
}

}  // namespace boot
