/*
 * Draws one gem slot and passes its taps to the manager. Filling, emptying and locking all end in
 * `SetState`, which stores the gem and works out from it and the lock flag what to show.
 */
#include "Game/Hero/GearManager/GearGemSlotView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Hero/GearSystem/GearUIInfo.h"
#include "Game/Hero/GemsSystem/GemView.h"

namespace hero {

ENGINE_REGISTER(GearGemSlotView, &GearGemSlotView::Remove, &GearGemSlotView::OnAnyStateTap)

void GearGemSlotView::Initialize(engine::Ref<IGemManager> manager, int slotIndex) {
    _manager = manager;
    _slotIndex = slotIndex;
}

void GearGemSlotView::SetHighlighted(bool isLit) {
    common::SwitchAll(highlightSwitchers, isLit);
}

void GearGemSlotView::SetGemState(const Gem& gem) {
    gemView->SetUp(gem);
    description->SetText(gem.FormatDescription());
    SetState(gem, false);
}

void GearGemSlotView::SetLockedState(int unlockLevel) {
    // The title is that of the manager's current gear, so the manager must have switched gear
    // before its slots are locked.
    const std::string& title = gearTypeUIInfoCollection->GetGearUIInfo(_manager->GetCurrentGear()).title;
    lockedTextField->SetText(engine::Format(lockedTemplate, unlockLevel, title));
    SetState(std::nullopt, true);
}

void GearGemSlotView::Remove() {
    // Empty and locked slots hold no gem, so nothing is removed there.
    if (_gem) {
        _manager->Remove(*_gem, _slotIndex);
    }
}

void GearGemSlotView::SetState(std::optional<Gem> gem, bool isLocked) {
    _gem = std::move(gem);
    // Empty means neither filled nor locked, so the callers here, which never pass a gem with the
    // lock, show exactly one container.
    const bool isEmpty = !_gem && !isLocked;
    detailsContainer->SetActive(_gem.has_value());
    emptyContainer->SetActive(isEmpty);
    lockedContainer->SetActive(isLocked);
    common::SwitchAll(emptySlotSwitchers, isEmpty);
    common::SwitchAll(lockedSlotSwitchers, isLocked);
}

}  // namespace hero
