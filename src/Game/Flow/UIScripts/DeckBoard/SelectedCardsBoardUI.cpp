/*
 * Draws the deck board from the player's slot states, pairing each slot with the card view of the
 * same index. Opening the page redraws all the slots, while an unlock touches just the matching
 * one. Card data and upgrade costs come from the spell card service, and the level that opens a
 * locked slot from the unlock handler.
 */
#include "Game/Flow/UIScripts/DeckBoard/SelectedCardsBoardUI.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Container.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Flow/UIScripts/DeckBoard/BoardCardUI.h"
#include "Game/Flow/Unlocks/UnlockHandler.h"
#include "Game/Flow/Unlocks/UnlockableItem.h"
#include "Game/Hero/SpellCards/SpellCardService.h"

namespace flow {

ENGINE_REGISTER(SelectedCardsBoardUI, &SelectedCardsBoardUI::UpdateUpgradeAvailableBlock)

void SelectedCardsBoardUI::WhenEnabled() {
    mainView->showStarted.SubscribeWhileEnabled(this, &SelectedCardsBoardUI::SetUpCardsUI);
    unlockHandler->OnUnlocked.SubscribeWhileEnabled(this, &SelectedCardsBoardUI::OnUnlocked);
}

void SelectedCardsBoardUI::SetUpCardsUI() {
    for (const auto& slot : boot::GameDataService::Instance().PlayerProgress().DeckSlotIndexState()) {
        // The guard sits inside the loop: around it, the first slot to throw would end the drawing
        // of the rest.
        engine::Guarded([&] { SetUpSlot(slot.first, slot.second); });
    }
}

void SelectedCardsBoardUI::SetUpSlot(int slotIndex, boot::DeckSlotState state) {
    // The player's data may hold more slots than the board has views. With 5 views, index 4 is the
    // last accepted, and 5 throws.
    if (slotIndex >= engine::Count(cardsUI)) {
        throw engine::ArgumentOutOfRangeError(
            "slotIndex", fmt::format("{}; cardsUI count: {}", slotIndex, cardsUI.size()));
    }
    BoardCardUI& view = *engine::At(cardsUI, slotIndex);
    switch (state) {
        case boot::DeckSlotState::Empty:
            return view.SetEmptyView();
        case boot::DeckSlotState::Card: {
            // The slot index is also the position of its spell among the selected ones.
            const boot::SpellId spell =
                boot::GameDataService::Instance().Player().SelectedSpells().At(slotIndex);
            const hero::SpellCard& card = *spellCardService->GetSpellCard(spell);
            return view.SetCardView(card, spellCardService->CalculateCardUpgradeCost(card).CanUpgrade);
        }
        case boot::DeckSlotState::Locked:
            // The required level is looked up by the unlock type, so a locked slot without an
            // unlockable has nothing to show.
            if (!view.Unlockable()) {
                throw engine::ArgumentOutOfRangeError("Unlockable");
            }
            return view.SetLockedView(unlockHandler->GetRequiredLevel(view.Unlockable()->UnlockType()));
    }
    // Each case above returns or throws, so this is reached only by a state that has no case.
    throw engine::ArgumentOutOfRangeError("slotState");
}

void SelectedCardsBoardUI::OnUnlocked(boot::UnlockItemType item) {
    const auto* view = engine::FindIf(cardsUI, [item](const engine::Ref<BoardCardUI>& slot) {
        // Slots that are never locked have no unlockable, so that is tested before its type is
        // read.
        return slot->Unlockable() && slot->Unlockable()->UnlockType() == item;
    });
    // A slot that already shows a card keeps it, since the empty view would hide the card.
    if (IsDeckSlot(item) && view && (*view)->CurrentCardType() != BoardCardUI::CardType::Card) {
        (*view)->SetEmptyView();
    }
}

void SelectedCardsBoardUI::UpdateUpgradeAvailableBlock() {
    // The mark is optional, and a board without one skips the search for upgrades.
    if (upgradeAvailable) {
        upgradeAvailable->SetActive(spellCardService->IsAnyForUpgrade());
    }
}

void SelectedCardsBoardUI::CollectChildCards() {
    cardsUI = Owner().GetAllInChildren<BoardCardUI>();
}

}  // namespace flow
