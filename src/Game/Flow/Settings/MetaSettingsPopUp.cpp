/*
 * Puts the window's anchors switcher into its first state when the component is created.
 */
#include "Game/Flow/Settings/MetaSettingsPopUp.h"

#include "Engine/Assets/Register.h"
#include "Game/Flow/Windows/RectAnchorsSwitcher.h"

namespace flow {

ENGINE_REGISTER(MetaSettingsPopUp)

void MetaSettingsPopUp::WhenCreated() {
    anchorsSwitcher->SetFirst();
}

}  // namespace flow
