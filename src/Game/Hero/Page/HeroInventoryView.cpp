/*
 * Passes the page's calls on to the tabs and switches between them. Initialize and Refresh guard
 * each tab on its own, so one that throws does not cost the others their turn.
 */
#include "Game/Hero/Page/HeroInventoryView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"

namespace hero {

ENGINE_REGISTER(AllEffectsTabView)
ENGINE_REGISTER(HeroInventoryView)

void HeroInventoryView::Initialize() {
    for (const engine::Ref<TabView>& tab : tabs) {
        engine::Guarded([&] { tab->Initialize(); });
    }
}

void HeroInventoryView::Refresh() {
    for (const engine::Ref<TabView>& tab : tabs) {
        engine::Guarded([&] { tab->Refresh(); });
    }
}

void HeroInventoryView::OpenTab(int index) {
    engine::Guarded([&] {
        for (int i = 0; i < engine::Count(tabs); ++i) {
            // With -1, which CloseAll passes, no tab matches and each one is closed.
            if (i == index) {
                tabs[i]->Owner().SetActive(true);
                tabs[i]->Open();
            } else {
                tabs[i]->Close();
                tabs[i]->Owner().SetActive(false);
            }
        }
    });
}

}  // namespace hero
