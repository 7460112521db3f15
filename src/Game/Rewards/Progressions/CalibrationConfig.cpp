/*
 * Registers the calibration asset; its rules are inline in the class.
 */
#include "Game/Rewards/Progressions/CalibrationConfig.h"

#include "Engine/Assets/Register.h"

namespace rewards {

ENGINE_REGISTER(CalibrationConfig)

}  // namespace rewards
