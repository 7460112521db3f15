/*
 * Turns a tap on a button into an event that carries the button's place in the list.
 */
#include "Game/Hero/Page/PresetsButtons.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace hero {

ENGINE_REGISTER(PresetButton, &PresetButton::OnClick)
ENGINE_REGISTER(PresetsButtons)

void PresetButton::SetSelected(bool isSelected) {
    common::SwitchAll(selectedSwitchers, isSelected);
}

void PresetsButtons::SetSelected(int index) {
    for (int i = 0; i < engine::Count(presetButtons); ++i) {
        // An index outside the list leaves no button selected.
        presetButtons[i]->SetSelected(i == index);
    }
}

void PresetsButtons::WhenEnabled() {
    for (int i = 0; i < engine::Count(presetButtons); ++i) {
        // The index is captured by value, so each handler keeps its own.
        presetButtons[i]->Clicked.SubscribeWhileEnabled(this, [this, i] { OnClicked(i); });
    }
}

void PresetsButtons::OnClicked(int index) {
    // When this is off, the look waits for the listener to call SetSelected, as
    // HeroGearView::Refresh does.
    if (autoChangeSelected) {
        SetSelected(index);
    }
    presetClicked.Raise({index});
}

}  // namespace hero
