/*
 * Unlocks a spell card, puts it into an empty slot and saves, then adds the spell to the running
 * match. All this is one routine started on the shared coroutine handler; its handle is not kept,
 * so the step has no means of stopping it.
 */
#include "Game/Tutorial/Scenario/Actions/CardRewardAction.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"
#include "Game/Hero/SpellCards/SpellGrant.h"

namespace tutorial {

ENGINE_REGISTER(CardRewardActionConfig)

void CardRewardAction::Launch() {
    OnStart.Raise();
    boot::CoroutineHandler::StartRoutine(Reward());
}

engine::Routine CardRewardAction::Reward() {
    const boot::SpellId spellId = _config->spellId;
    boot::CardProgressModel& cards = boot::GameDataService::Instance().CardProgress();
    cards.UnlockCard(spellId);
    hero::SpellGrant::ReportUnlock(*_spell);
    co_await hero::SpellGrant::PutIntoEmptySlot(spellId);
    co_await cards.ApplyChanges();
    // The match may have been left during the saves.
    if (_autoCaster) {
        co_await _autoCaster->AddSpellTower(
            _deckSpellProvider->CreateDeckSpell(spellId, _config->level, casting::SpellVariant::Default));
        // Raised only if the caster was still there after the saves, and once the tower is added.
        OnComplete.Raise();
    }
}

}  // namespace tutorial
