/*
 * Passes a value on to a tab's toggle, provided the tab is interactable or the flag overrides that
 * check.
 */
#include "Game/Flow/UIScripts/Navigation/NavBarTabToggler.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Toggle.h"

namespace flow {

ENGINE_REGISTER(NavBarTabToggler, &NavBarTabToggler::SetTab)

void NavBarTabToggler::SetTab(bool value) {
    if (canSetNotInteractable || uiTab->IsInteractable()) {
        uiTab->SetOn(value);
    }
}

}  // namespace flow
