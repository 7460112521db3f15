/*
 * Joins the slots, the info panel and the bag into one view and keeps them in step with the
 * manager's selection. Initialize must come before Refresh or SelectGem, which both read the
 * manager. The selected gem itself is held by the manager, not here.
 */
#include "Game/Hero/GearManager/GemStatsView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Hero/GearManager/GearSlotsListView.h"
#include "Game/Hero/GearManager/GemBagView.h"
#include "Game/Hero/GearManager/GemInfoPanel.h"
#include "Game/Hero/GearSystem/Gear.h"
#include "Game/Hero/GearSystem/GearUpgradeService.h"
#include "Game/Hero/GearSystem/PlayerGear.h"

namespace hero {

ENGINE_REGISTER(GemStatsView)

void GemStatsView::Initialize(engine::Ref<IGemManager> manager) {
    _gemManager = manager;
    slotsView->Initialize(manager);
    gemInfoPanel->SetEmptyState();
}

void GemStatsView::Refresh(const Gear& gear) {
    slotsView->Refresh(gear);
    bagView->Refresh(gear);
    // Applied after the bag's refresh, so that the selection is set on the cells as they now
    // stand.
    if (const std::optional<Gem> selected = _gemManager->TryGetSelectedGem()) {
        SelectGem(*selected);
    }
    notificationIcon->Switch(GearUpgradeService::CanUpgrade(gear));
}

void GemStatsView::SelectGem(const Gem& gem) {
    gemInfoPanel->SetGemState(gem);
    bagView->SetSelection(gem, true);
    // The piece comes from the manager's current gear, and it must exist. The slots are refreshed
    // again because their highlights depend on the selected gem.
    const Gear* gear =
        boot::MetaGameContext::Instance()->PlayerGear()->TryGetGear(_gemManager->GetCurrentGear());
    slotsView->Refresh(engine::Require(gear, "gear"));
}

void GemStatsView::Unselect(const Gem& gem) {
    bagView->SetSelection(gem, false);
    gemInfoPanel->SetEmptyState();
}

void GemStatsView::FocusOnGem(const Gem& gem) {
    bagView->FocusOnGem(gem);
}

void GemStatsView::EnableTaps(bool isEnabled) {
    bagView->EnableTaps(isEnabled);
}

void GemStatsView::SetShown(bool isShown) {
    tabHighlight->SetActive(isShown);
    Owner().SetActive(isShown);
}

}  // namespace hero
