/*
 * Ties together the gear half, the inventory half and the two windows over them. Enabling the page
 * initializes both halves and subscribes to the inventory, the windows and the container for as
 * long as it stays enabled. Opening the gear manager hides the content, and closing it brings the
 * content back and refreshes it. A merge, or closing the merge window, refreshes the page as well.
 */
#include "Game/Hero/Page/HeroPage.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Container.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Common/Helpers/PopupHelper.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Hero/GearManager/GearManagerView.h"
#include "Game/Hero/GemViews/GemMergerView.h"
#include "Game/Hero/GemViews/GemSlotSharedPool.h"
#include "Game/Hero/GemsSystem/GemMerger.h"
#include "Game/Hero/GemsSystem/Inventory.h"
#include "Game/Hero/Page/HeroGearView.h"
#include "Game/Hero/Page/HeroInventoryView.h"

namespace hero {

ENGINE_REGISTER(HeroPage, &HeroPage::TryOpenMergeWindow)

namespace {

bool CanMerge() {
    return !boot::MetaGameContext::Instance()->GemMerger()->GetGemPacksToMerge().empty();
}

}  // namespace

void HeroPage::Refresh() {
    heroInventoryView->Refresh();
    heroGearView->Refresh();
    // The icon needs the merger from the context. The gear half makes the same check for itself.
    if (boot::MetaGameContext::IsExist()) {
        RefreshMergeNotificationIcon();  // socketing changes what is spare, but not the inventory
    }
}

void HeroPage::RefreshMergeNotificationIcon() {
    notificationIcon->Switch(CanMerge());
}

void HeroPage::TryOpenMergeWindow() {
    engine::Guarded(
        [this] { CanMerge() ? gemMergerView->OpenView() : common::PopupHelper::ShowPopup(popup); });
}

void HeroPage::WhenCreated() {
    pool->Initialize();
}

void HeroPage::WhenEnabled() {
    Initialize();
    boot::MetaGameContext::Instance()->Inventory()->InventoryChanged.SubscribeWhileEnabled(
        this, &HeroPage::RefreshMergeNotificationIcon);
    gearManagerView->OnOpen.SubscribeWhileEnabled(this, [this] { SetContentShown(false); });
    gearManagerView->OnClose.SubscribeWhileEnabled(this, [this] {
        // The content comes back first, so that Refresh finds the first tab open.
        SetContentShown(true);
        Refresh();
    });
    gemMergerView->OnClose.SubscribeWhileEnabled(this, &HeroPage::Refresh);
    gemMergerView->OnMerge.SubscribeWhileEnabled(this, &HeroPage::Refresh);
    // Closing the windows is also what fills the page.
    pageUIView->showStarted.SubscribeWhileEnabled(this, &HeroPage::CloseWindows);
    pageUIView->hideStarted.SubscribeWhileEnabled(this, &HeroPage::CloseWindows);
}

void HeroPage::WhenDisabled() {
    heroInventoryView->CloseAll();
}

void HeroPage::Initialize() {
    heroGearView->Initialize();
    heroInventoryView->Initialize();
    // Opens the first tab, so it has to follow the tabs' own Initialize.
    SetContentShown(true);
    RefreshMergeNotificationIcon();
}

void HeroPage::SetContentShown(bool isShown) {
    heroGearView->Owner().SetActive(isShown);
    // Showing the content starts at the first tab, whichever was open before it was hidden.
    isShown ? heroInventoryView->OpenTab(0) : heroInventoryView->CloseAll();
}

void HeroPage::CloseWindows() {
    gearManagerView->CloseView();
    gemMergerView->CloseView();
}

}  // namespace hero
