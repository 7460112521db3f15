/*
 * Registers the element that turns castle events into animator triggers.
 */
#include "Game/Battlefield/GameUnits/Castle/DummyAnimations.h"

#include "Engine/Assets/Register.h"

namespace battlefield {

ENGINE_REGISTER(DummyAnimations)

}  // namespace battlefield
