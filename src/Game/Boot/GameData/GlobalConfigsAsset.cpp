/*
 * Registers the shared settings asset with the engine, where its config class is complete.
 */
#include "Game/Boot/GameData/GlobalConfigsAsset.h"

#include "Engine/Assets/Register.h"
#include "Game/Rewards/Progressions/GameProgressionConfig.h"

namespace boot {

ENGINE_REGISTER(GlobalConfigsAsset)

}  // namespace boot
