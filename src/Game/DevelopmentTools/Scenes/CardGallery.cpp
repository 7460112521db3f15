/*
 * Fills three deck slots on the first update: one with a card, one free and one locked. A tap on
 * the card opens its details window, and an upgrade reported by the card service refreshes its
 * slot.
 */
#include "Game/DevelopmentTools/Scenes/CardGallery.h"

#include "Engine/Assets/Register.h"
#include "Game/Hero/SpellBook/CompactDetails/CardDetailsView.h"
#include "Game/Hero/SpellCards/Slots/SlotViewController.h"
#include "Game/Hero/SpellCards/SpellCardService.h"

namespace devtools {

ENGINE_REGISTER(CardGallery)

void CardGallery::FirstUpdate() {
    cardSlot->SetCard(cardService->GetSpellCard(boot::SpellId::Fireball));
    // Reads the card at the tap, so the window shows what the slot holds by then.
    cardSlot->CardTap.Subscribe(this, [this] { detailsView->ShowDetailsWindow(cardSlot->SpellCard, true); });
    cardService->SpellUpgraded.Subscribe(this, [this] { cardSlot->Refresh(); });
    freeSlot->Initialize(1, 0);
    freeSlot->SetSlotState(hero::SlotState::Add);
    lockedSlot->Initialize(2, lockedUntilLevel);
    lockedSlot->SetSlotState(hero::SlotState::Locked);
}

}  // namespace devtools
