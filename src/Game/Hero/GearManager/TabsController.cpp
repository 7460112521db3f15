/*
 * Keeps the row of tabs in step with the gear manager's current piece.
 */
#include "Game/Hero/GearManager/TabsController.h"

#include "Engine/Assets/Register.h"
#include "Game/Hero/GearManager/GearManagerView.h"
#include "Game/Hero/GearManager/GearTabView.h"

namespace hero {

ENGINE_REGISTER(TabsController)

void TabsController::Initialize(const std::vector<Gear>& gears) {
    // Stops at the shorter of the two lists; with 6 tabs and 4 pieces, the last 2 tabs are not
    // set.
    for (size_t i = 0; i < std::min(tabs.size(), gears.size()); ++i) {
        tabs[i]->SetGear(gears[i]);
    }
}

void TabsController::SelectTab(boot::GearType type) {
    // SetGear doesn't touch the tabs, so their looks are updated here.
    gearManagerView->SetGear(type);
    for (const engine::Ref<GearTabView>& tab : tabs) {
        tab->GearType() == type ? tab->Select() : tab->Deselect();
    }
}

void TabsController::Refresh() {
    for (const engine::Ref<GearTabView>& tab : tabs) {
        tab->Refresh();
    }
}

}  // namespace hero
