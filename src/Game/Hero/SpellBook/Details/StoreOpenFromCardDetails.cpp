#include "Game/Hero/SpellBook/Details/StoreOpenFromCardDetails.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Popup.h"

namespace hero {

ENGINE_REGISTER(StoreOpenFromCardDetails, &StoreOpenFromCardDetails::OnGoToStoreButtonClicked)

void StoreOpenFromCardDetails::OnGoToStoreButtonClicked() {
    popup->Hide();
    if (_view) {
        _view->Close();
    }
}

}  // namespace hero
