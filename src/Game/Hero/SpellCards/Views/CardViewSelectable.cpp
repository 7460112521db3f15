/*
 * Turns a toggle's changes into a selected look and an event; calls to Select and Deselect from
 * code take the same path.
 */
#include "Game/Hero/SpellCards/Views/CardViewSelectable.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Group.h"
#include "Engine/Ui/Toggle.h"

namespace hero {

ENGINE_REGISTER(CardViewSelectable)

void CardViewSelectable::Select() {
    ShowSelected(true);
    ToggleSelection.Raise(true);
}

void CardViewSelectable::Deselect(bool triggerAction) {
    ShowSelected(false);
    if (triggerAction) {
        ToggleSelection.Raise(false);
    }
}

void CardViewSelectable::SetInteractable(bool interactable) {
    toggle->SetInteractable(interactable);
}

void CardViewSelectable::WhenEnabled() {
    toggle->changed.SubscribeWhileEnabled(this, [this](bool isOn) { isOn ? Select() : Deselect(true); });
}

void CardViewSelectable::ShowSelected(bool isSelected) {
    // With notice, the change would come back through the handler set in WhenEnabled and raise the
    // event again, even for a quiet Deselect.
    toggle->SetOnWithoutNotice(isSelected);
    canvas->SetOrder(isSelected ? 1 : 0);
    selection->SetActive(isSelected);
}

}  // namespace hero
