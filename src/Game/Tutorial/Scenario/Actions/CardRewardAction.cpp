#include "Game/Tutorial/Scenario/Actions/CardRewardAction.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Time.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Configs/RarityConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Common/LoggerSystem/Events/HeroEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"

namespace tutorial {

ENGINE_REGISTER(CardRewardActionConfig)

namespace {

engine::Routine PutIntoEmptySlot(boot::SpellId spellId) {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    const std::optional<int> slot = data.PlayerProgress().TryGetEmptySlotIndex();
    if (slot && !engine::Contains(data.Player().SelectedSpells().Values(), spellId)) {
        data.Player().SelectCard(spellId, *slot);
        data.PlayerProgress().MarkSlotAsSelected(*slot);
        co_await data.Player().ApplyChanges();
        co_await data.PlayerProgress().ApplyChanges();
    }
}

}  // namespace

void CardRewardAction::Launch() {
    OnStart.Raise();
    boot::CoroutineHandler::StartRoutine(Reward());
}

engine::Routine CardRewardAction::Reward() {
    const boot::SpellId spellId = _config->spellId;
    boot::CardProgressModel& cards = boot::GameDataService::Instance().CardProgress();
    cards.UnlockCard(spellId);
    common::Logger::Send(common::CardUpgradeEvent(engine::Time::UtcNowMs(), engine::EnumName(spellId), engine::EnumName(_spell->Rarity().rareType), 1, 0, "Done"));
    co_await PutIntoEmptySlot(spellId);
    co_await cards.ApplyChanges();
    // The match may have been left during the saves.
    if (_autoCaster) {
        co_await _autoCaster->AddSpellTower(_deckSpellProvider->CreateDeckSpell(spellId, _config->level, casting::SpellVariant::Default));
        OnComplete.Raise();
    }
}

}  // namespace tutorial
