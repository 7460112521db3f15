/*
 * Shows a deck slot in one of its states by switching its views on or off and handing them the
 * slot's card. Initialize comes before the first state change, because the locked view is given
 * the unlock level stored there.
 */
#include "Game/Hero/SpellCards/Slots/SlotViewController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Scene/SceneObject.h"

namespace hero {

ENGINE_REGISTER(SlotViewController, &SlotViewController::OnCardTap)

void SlotViewController::Initialize(int index, int unlockAtLevel) {
    Index = index;
    UnlockAtLevel = unlockAtLevel;
}

void SlotViewController::SetSlotState(hero::SlotState state) {
    SlotState = state;
    Refresh();
    // The level is written even while the lock is hidden.
    for (const engine::Ref<SlotViewBase>& view : slotViews) {
        view->SetActive(view->State() == state);
        if (const engine::Ref<LockedSlotView> locked = view.As<LockedSlotView>()) {
            locked->SetRequiredLevel(UnlockAtLevel);
        }
    }
}

// The card is stored before the state changes, because SetSlotState refreshes the views from this
// field.
void SlotViewController::SetCard(engine::Ref<hero::SpellCard> spellCard) {
    SpellCard = std::move(spellCard);
    SetSlotState(hero::SlotState::Card);
}

void SlotViewController::EnableHighlightAnimation() {
    if (highlight) {
        highlight->SetActive(true);
    }
}

void SlotViewController::DisableHighlightAnimation() {
    if (highlight) {
        highlight->SetActive(false);
    }
}

void SlotViewController::Refresh() {
    for (const engine::Ref<SlotViewBase>& view : slotViews) {
        view->Refresh(SpellCard);
    }
}

}  // namespace hero
