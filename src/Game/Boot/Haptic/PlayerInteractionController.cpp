/*
 * Registers the component together with `Play`, which templates bind by name.
 */
#include "Game/Boot/Haptic/PlayerInteractionController.h"

#include "Engine/Assets/Register.h"

namespace boot {

ENGINE_REGISTER(PlayerInteractionController, &PlayerInteractionController::Play)

}  // namespace boot
