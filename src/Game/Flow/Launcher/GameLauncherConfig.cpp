/*
 * Registers the asset that holds the launch's calibration config.
 */
#include "Game/Flow/Launcher/GameLauncherConfig.h"

#include "Engine/Assets/Register.h"
#include "Game/Rewards/Progressions/CalibrationConfig.h"

namespace flow {

ENGINE_REGISTER(GameLauncherConfig)

}  // namespace flow
