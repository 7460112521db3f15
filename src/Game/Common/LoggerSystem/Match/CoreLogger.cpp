/*
 * Describes a player by level and card names, and raises the match counter for the loggers derived
 * from CoreLogger.
 */
#include "Game/Common/LoggerSystem/Match/CoreLogger.h"

#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"

namespace common {

PlayerInfo CoreLogger::CreatePlayerInfo(const std::vector<battlefield::DeckSpell>& deckSpells,
                                        int playerLevel) const {
    PlayerInfo info{.Level = playerLevel};
    for (const battlefield::DeckSpell& spell : deckSpells) {
        info.CardNames.push_back(spellCollectionConfigs->GetSpell(spell.SpellId)->displayName);
    }
    return info;
}

int CoreLogger::CountMatch() {
    boot::PlayerModel& player = boot::GameDataService::Instance().Player();
    // The raise comes before ApplyChanges, so that the change is there to be saved. The returned
    // counter does not depend on the save's result.
    player.IncreaseMatchId();
    Start(player.ApplyChanges());
    return player.CoreCounter();
}

}  // namespace common
