/*
 * Registers the asset that holds the settings of both speed toggles.
 */
#include "Game/Battlefield/GameAccelerator/TimeScaleButtonsConfig.h"

#include "Engine/Assets/Register.h"

namespace battlefield {

ENGINE_REGISTER(TimeScaleButtonsConfig)

}  // namespace battlefield
