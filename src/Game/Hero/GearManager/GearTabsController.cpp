/*
 * Swaps the gem view and the upgrade view, showing one and hiding the other in the same call so
 * that they don't stay up together.
 */
#include "Game/Hero/GearManager/GearTabsController.h"

#include "Engine/Assets/Register.h"
#include "Game/Hero/GearManager/GemStatsView.h"
#include "Game/Hero/GearStats/GearStatsView.h"

namespace hero {

ENGINE_REGISTER(GearTabsController, &GearTabsController::ShowGearView, &GearTabsController::ShowGemView)

void GearTabsController::ShowGearView() {
    gearStatsView->ShowView();
    gemStatsView->HideView();
}

void GearTabsController::ShowGemView() {
    gemStatsView->ShowView();
    gearStatsView->HideView();
}

}  // namespace hero
