/*
 * Registers the asset of progression numbers, which other classes calculate with.
 */
#include "Game/Rewards/Progressions/GameProgressionConfig.h"

#include "Engine/Assets/Register.h"

namespace rewards {

ENGINE_REGISTER(GameProgressionConfig)

}  // namespace rewards
