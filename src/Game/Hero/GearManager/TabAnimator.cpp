/*
 * Gives a tab its look by setting all its switchers at once, on for selected and off for plain.
 */
#include "Game/Hero/GearManager/TabAnimator.h"

#include "Engine/Assets/Register.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace hero {

ENGINE_REGISTER(DraftTabAnimator)

void DraftTabAnimator::Select() {
    common::SwitchAll(selectedSwitchers, true);
}

void DraftTabAnimator::Deselect() {
    common::SwitchAll(selectedSwitchers, false);
}

}  // namespace hero
