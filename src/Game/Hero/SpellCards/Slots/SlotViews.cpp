/*
 * Draws the card and locked looks of a deck slot.
 */
#include "Game/Hero/SpellCards/Slots/SlotViews.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Hero/SpellCards/Views/CardViewController.h"

namespace hero {

ENGINE_REGISTER(CardSlotView)
ENGINE_REGISTER(AddSlotView)
ENGINE_REGISTER(LockedSlotView)

void SlotViewBase::SetActive(bool active) {
    Owner().SetActive(active);
}

// An empty link leaves the card view as it was.
void CardSlotView::Refresh(const engine::Ref<SpellCard>& spellCard) {
    if (spellCard) {
        cardViewController->Initialize(spellCard);
    }
}

void LockedSlotView::SetRequiredLevel(int level) {
    // The authored text is kept on the first call, because SetText overwrites its placeholder and
    // later levels need it again.
    if (!_levelFormat) {
        _levelFormat = levelText->GetText();
    }
    levelText->SetText(engine::Format(*_levelFormat, level));
}

}  // namespace hero
