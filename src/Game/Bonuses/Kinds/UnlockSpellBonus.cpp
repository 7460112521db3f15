/*
 * Puts a tower for a spell into the running match, built at the player's saved card level, and on
 * request then unlocks that card in the saved progress too.
 */
#include "Game/Bonuses/Kinds/UnlockSpellBonus.h"

#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"
#include "Game/Hero/SpellCards/SpellGrant.h"

namespace bonuses {

// The level window from 0 up to the largest int keeps the card level from ruling this bonus out.
UnlockSpellBonus::UnlockSpellBonus(const UnlockSpellBonusData& data,
                                   engine::Ref<casting::SpellConfig> spellConfig,
                                   engine::Ref<casting::AutoCaster> autoCaster)
    : SpellBonusBase(data, spellConfig, 0, std::numeric_limits<int>::max()),
      _autoCaster(autoCaster),
      _saveCardToPlayerForever(data.SaveCardToPlayerForever) {}

engine::Routine UnlockSpellBonus::Apply() {
    // Read before the card may be unlocked below, so the tower gets the level that the card had
    // when the bonus was applied.
    const int level = boot::GameDataService::Instance().CardProgress().GetCardProgress(GetSpellId()).Level;
    co_await _autoCaster->AddSpellTower(
        boot::CoreGameContext::Instance()->DeckSpellProvider()->CreateDeckSpell(
            GetSpellId(), level, casting::SpellVariant::Default));
    if (_saveCardToPlayerForever) {
        co_await SaveCardToPlayerIfNeed();
    }
}

engine::Routine UnlockSpellBonus::SaveCardToPlayerIfNeed() {
    boot::CardProgressModel& cards = boot::GameDataService::Instance().CardProgress();
    // A false result ends the routine here, so nothing is saved, reported or put in a slot.
    if (cards.UnlockCard(GetSpellId())) {
        co_await cards.ApplyChanges();
        hero::SpellGrant::ReportUnlock(*GetSpellConfig());
        co_await hero::SpellGrant::PutIntoEmptySlot(GetSpellId());
    }
}

}  // namespace bonuses
