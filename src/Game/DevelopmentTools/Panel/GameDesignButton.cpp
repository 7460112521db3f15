/*
 * Registers the component that switches off the panel's entry button.
 */
#include "Game/DevelopmentTools/Panel/GameDesignButton.h"

#include "Engine/Assets/Register.h"

namespace devtools {

ENGINE_REGISTER(GameDesignButton)

}  // namespace devtools
