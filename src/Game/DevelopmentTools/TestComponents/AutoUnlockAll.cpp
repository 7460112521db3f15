/*
 * Unlocks the handler's items first and the spells of the card progress second, waiting for each
 * unlock before it begins the next. The unlocks run without animation for the items.
 */
#include "Game/DevelopmentTools/TestComponents/AutoUnlockAll.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/DevelopmentTools/Panel/GameDesignPanel.h"
#include "Game/Flow/UIScripts/DeckBoard/SelectedCardsBoardUI.h"
#include "Game/Flow/Unlocks/UnlockHandler.h"
#include "Game/Flow/Unlocks/UnlockableItem.h"

namespace devtools {

ENGINE_REGISTER(AutoUnlockAll)

engine::Routine AutoUnlockAll::UnlockAll() {
    for (const engine::Ref<flow::UnlockableItem>& item : unlockHandler->UnlockableItems()) {
        co_await unlockHandler->ForceUnlockRoutine(item->UnlockType(), /*animated=*/false);
    }
    // A copy, since the model may gain a card while this waits.
    const auto cards = boot::GameDataService::Instance().CardProgress().Cards();
    for (const boot::CardProgressData& card : cards) {
        co_await GameDesignPanel::Instance().UnlockSpell(card.SpellId);
    }
    // Comes last, so that the board is refreshed with every unlock above already done.
    cardsBoardUI->Refresh();
}

}  // namespace devtools
