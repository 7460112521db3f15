/*
 * Passes each call on to every view in list order, so that one health can drive several views as
 * if they were one.
 */
#include "Game/Battlefield/GameUnits/HealthViews/HealthViewList.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Health.h"

namespace battlefield {

ENGINE_REGISTER(HealthViewList)
ENGINE_REGISTER(HealthViewDynamicList)

void HealthViewList::Show() {
    for (const engine::Ref<HealthView>& view : views) {
        view->Show();
    }
}

void HealthViewList::Hide() {
    for (const engine::Ref<HealthView>& view : views) {
        view->Hide();
    }
}

void HealthViewList::Setup(int maxHealth) {
    // Reaches the views listed now; one that joins later gets no `Setup` until the next call.
    for (const engine::Ref<HealthView>& view : views) {
        view->Setup(maxHealth);
    }
}

void HealthViewList::Refresh(int currentHealth, int previousHealth) {
    for (const engine::Ref<HealthView>& view : views) {
        view->Refresh(currentHealth, previousHealth);
    }
}

}  // namespace battlefield
