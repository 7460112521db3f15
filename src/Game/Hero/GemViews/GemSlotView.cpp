/*
 * Draws one record into a pooled cell and reports taps on it. `Refresh` replaces the look left by
 * the previous gem and stores the gem and its lasting notification flag, which `Tap` reads later.
 * Before the first `Refresh` there is no gem, so a tap raises no event.
 */
#include "Game/Hero/GemViews/GemSlotView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Hero/GearSystem/GearUIInfo.h"
#include "Game/Hero/GemsSystem/GemView.h"

namespace hero {

ENGINE_REGISTER(GemSlotView, &GemSlotView::Tap)

void GemSlotView::Refresh(const GemSlotData& data) {
    _gem = data.Gem;
    _needNotification = data.NeedNotification;
    Owner().SetName(data.Gem.ID());
    SetHidden(false);
    SetShadowedState(data.IsShadowed);
    // The dot has two reasons, but `_needNotification` holds only the first, so `Tap` can drop the
    // "new" one by showing the stored flag again.
    SetNeedNotificationState(data.NeedNotification || data.IsNew);
    SetSelectedState(false);
    gearIconField->SetSprite(GetGearTypeIcon(data.Gem));
    gemView->SetUp(data.Gem);
    UpdateCount(data.Count);
}

void GemSlotView::SetSelectedState(bool isSelected) {
    common::SwitchAll(selectedSwitchers, isSelected);
}

void GemSlotView::SetShadowedState(bool isShadowed) {
    common::SwitchAll(shadowedSwitchers, isShadowed);
}

void GemSlotView::SetNeedNotificationState(bool needNotification) {
    common::SwitchAll(needNotificationSwitchers, needNotification);
}

void GemSlotView::UpdateCount(int count) {
    countField->SetText(std::to_string(count));
    countContainer->SetActive(count > 1);
}

void GemSlotView::Tap() {
    SetNeedNotificationState(_needNotification);
    // A copy, since a listener may refill this cell.
    if (const std::optional<hero::Gem> gem = _gem) {
        OnTap.Raise(*gem);
    }
}

engine::Sprite GemSlotView::GetGearTypeIcon(const hero::Gem& gem) const {
    return gearTypeUIInfoCollection->GetGearUIInfo(gem.ForGear()).icon;
}

}  // namespace hero
