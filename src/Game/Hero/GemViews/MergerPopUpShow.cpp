/*
 * Opens the popup named in the component's data when a control calls the registered handler.
 */
#include "Game/Hero/GemViews/MergerPopUpShow.h"

#include "Engine/Assets/Register.h"
#include "Game/Common/Helpers/PopupHelper.h"

namespace hero {

ENGINE_REGISTER(MergerPopUpShow, &MergerPopUpShow::ShowMergerPopUp)

void MergerPopUpShow::ShowMergerPopUp() {
    common::PopupHelper::ShowPopup(popup);
}

}  // namespace hero
