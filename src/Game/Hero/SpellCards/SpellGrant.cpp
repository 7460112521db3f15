/*
 * Reports a newly gained spell card and places it in the deck. The two steps are independent: the
 * report only sends an event, while the placing changes the player's deck and its slot marks and
 * saves both.
 */
#include "Game/Hero/SpellCards/SpellGrant.h"

#include "Engine/Core/Checked.h"
#include "Engine/Core/Time.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Casting/AutoTower/Configs/RarityConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Common/LoggerSystem/Events/HeroEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace hero {

void SpellGrant::ReportUnlock(const casting::SpellConfig& spell) {
    common::Logger::Send(common::CardUpgradeEvent(engine::Time::UtcNowMs(), engine::EnumName(spell.id),
                                                  engine::EnumName(spell.Rarity().rareType), /*newLevel=*/1,
                                                  /*uniShardsUsed=*/0, "Done"));
}

engine::Routine SpellGrant::PutIntoEmptySlot(boot::SpellId spellId) {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    const std::optional<int> slot = data.PlayerProgress().TryGetEmptySlotIndex();
    // The check against the selected spells keeps one spell from taking two slots.
    if (slot && !engine::Contains(data.Player().SelectedSpells().Values(), spellId)) {
        data.Player().SelectCard(spellId, *slot);
        data.PlayerProgress().MarkSlotAsSelected(*slot);
        // Both models are changed before the first wait, so the deck and the slot mark already
        // agree while the saves run.
        co_await data.Player().ApplyChanges();
        co_await data.PlayerProgress().ApplyChanges();
    }
}

}  // namespace hero
