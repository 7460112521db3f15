/*
 * Shows one piece as a tab and passes taps on. A tap goes to the tabs controller, which in turn
 * calls Select or Deselect on its tabs, so the tab never changes its own look. SetGear has to come
 * first, since the tap and the badge both go by the type it stores.
 */
#include "Game/Hero/GearManager/GearTabView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Hero/GearManager/TabAnimator.h"
#include "Game/Hero/GearManager/TabsController.h"
#include "Game/Hero/GearSystem/Gear.h"
#include "Game/Hero/GearSystem/GearUIInfo.h"
#include "Game/Hero/GearSystem/GearUpgradeService.h"
#include "Game/Hero/GearSystem/PlayerGear.h"

namespace hero {

ENGINE_REGISTER(GearTabView, &GearTabView::OnTap)

void GearTabView::SetGear(const Gear& gear) {
    _gearType = gear.Type;
    gearIconField->SetSprite(gear.GearUIInfo.art);
}

void GearTabView::Select() {
    tabAnimator->Select();
}

void GearTabView::Deselect() {
    tabAnimator->Deselect();
}

void GearTabView::Refresh() {
    // Without such a piece the badge stays as it was.
    if (const Gear* gear = boot::MetaGameContext::Instance()->PlayerGear()->TryGetGear(_gearType)) {
        notificationIcon->Switch(GearUpgradeService::CanUpgrade(*gear));
    }
}

void GearTabView::OnTap() {
    tabsController->SelectTab(_gearType);
}

}  // namespace hero
