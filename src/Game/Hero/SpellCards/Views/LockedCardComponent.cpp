/*
 * Shows or removes a card's lock cover and, while the card is locked, chooses between an offer
 * button and the level that unlocks the spell.
 */
#include "Game/Hero/SpellCards/Views/LockedCardComponent.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/SpellCards/SpellCard.h"
#include "Game/Store/Offers/SpellBookOfferRequestChannel.h"

namespace hero {

ENGINE_REGISTER(LockedCardComponent, &LockedCardComponent::OnOfferButtonClicked,
                &LockedCardComponent::OnLockedCardClicked)

void LockedCardComponent::Refresh(const SpellCard& spellCard, bool isLocked) {
    // Cleared first, so that an unlocked card, or one without an offer, does not keep the offer of
    // an earlier refresh.
    _offerConfigForButton = nullptr;
    lockedCardView->SetActive(isLocked);
    common::SwitchAll(lockedViewSwitchers, isLocked);
    if (!isLocked) {
        return;
    }
    const bool hasOffer = spellCard.SpellConfig->showOfferInSpellBook;
    common::SwitchAll(showOfferButtonSwitchers, hasOffer);
    if (hasOffer) {
        _offerConfigForButton = spellCard.SpellConfig->offerConfig;
    } else {
        const std::optional<int> level =
            boot::GameDataService::Instance().SpellUnlockLevelData().TryGetUnlockLevel(spellCard.SpellId);
        // A spell with no known unlock level gets a question mark in place of the number.
        unlockLevelText->SetText(engine::Format(unlockLevelFormat, level ? std::to_string(*level) : "?"));
    }
}

void LockedCardComponent::OnOfferButtonClicked() {
    // Without an offer a tap on the cover does nothing.
    if (_offerConfigForButton) {
        spellBookOfferRequestChannel->RequestOffer(_offerConfigForButton);
    }
}

}  // namespace hero
