#include "Game/Bonuses/Kinds/UnlockSpellBonus.h"

#include "Engine/Core/Checked.h"
#include "Engine/Core/Time.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Common/LoggerSystem/Events/HeroEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"

namespace bonuses {

UnlockSpellBonus::UnlockSpellBonus(const UnlockSpellBonusData& data, engine::Ref<casting::SpellConfig> spellConfig, engine::Ref<casting::AutoCaster> autoCaster)
    : SpellBonusBase(data, spellConfig, 0, std::numeric_limits<int>::max()), _autoCaster(autoCaster), _saveCardToPlayerForever(data.SaveCardToPlayerForever) {}

engine::Routine UnlockSpellBonus::Apply() {
    const int level = boot::GameDataService::Instance().CardProgress().GetCardProgress(GetSpellId()).Level;
    co_await _autoCaster->AddSpellTower(boot::CoreGameContext::Instance()->DeckSpellProvider()->CreateDeckSpell(GetSpellId(), level, casting::SpellVariant::Default));
    if (_saveCardToPlayerForever) {
        co_await SaveCardToPlayerIfNeed();
    }
}

engine::Routine UnlockSpellBonus::SaveCardToPlayerIfNeed() {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    const boot::SpellId spellId = GetSpellId();
    if (!data.CardProgress().UnlockCard(spellId)) {
        co_return;
    }
    co_await data.CardProgress().ApplyChanges();
    common::Logger::Send(common::CardUpgradeEvent(engine::Time::UtcNowMs(), engine::EnumName(spellId), engine::EnumName(GetSpellConfig()->Rarity().rareType), /*newLevel=*/1, /*uniShardsUsed=*/0, "Done"));

    const std::optional<int> slot = data.PlayerProgress().TryGetEmptySlotIndex();
    if (!slot || engine::Contains(data.Player().SelectedSpells().Values(), spellId)) {
        co_return;
    }
    data.Player().SelectCard(spellId, *slot);
    data.PlayerProgress().MarkSlotAsSelected(*slot);
    co_await data.Player().ApplyChanges();
    co_await data.PlayerProgress().ApplyChanges();
}

}  // namespace bonuses
