#include "Game/Hero/SpellCards/Views/LockedCardComponent.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/SpellCards/SpellCard.h"

namespace hero {

ENGINE_REGISTER(LockedCardComponent)

void LockedCardComponent::Refresh(const SpellCard& spellCard, bool isLocked) {
    lockedCardView->SetActive(isLocked);
    common::SwitchAll(lockedViewSwitchers, isLocked);
    if (!isLocked) {
        return;
    }
    const bool hasOffer = spellCard.SpellConfig->showOfferInSpellBook;
    common::SwitchAll(showOfferButtonSwitchers, hasOffer);
    if (!hasOffer) {
        const std::optional<int> level =
            boot::GameDataService::Instance().SpellUnlockLevelData().TryGetUnlockLevel(spellCard.SpellId);
        unlockLevelText->SetText(engine::Format(unlockLevelFormat, level ? std::to_string(*level) : "?"));
    }
}

}  // namespace hero
