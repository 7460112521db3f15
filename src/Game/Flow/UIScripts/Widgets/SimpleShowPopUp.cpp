/*
 * Asks the popup helper to show the popup whose name is authored on this component.
 */
#include "Game/Flow/UIScripts/Widgets/SimpleShowPopUp.h"

#include "Engine/Assets/Register.h"
#include "Game/Common/Helpers/PopupHelper.h"

namespace flow {

ENGINE_REGISTER(SimpleShowPopUp, &SimpleShowPopUp::ShowPopUp)

void SimpleShowPopUp::ShowPopUp() {
    common::PopupHelper::ShowPopup(popupName);
}

}  // namespace flow
