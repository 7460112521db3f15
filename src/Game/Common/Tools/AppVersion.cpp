/*
 * Fills the linked text once, on the component's first update, from the game's version.
 */
#include "Game/Common/Tools/AppVersion.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Text.h"
#include "Game/Version.h"

namespace common {

ENGINE_REGISTER(AppVersion)

void AppVersion::FirstUpdate() {
    text->SetText(std::string(game::Version()));
}

}  // namespace common
