/*
 * Registers the two rarity assets, which hold data and no logic.
 */
#include "Game/Casting/AutoTower/Configs/RarityConfig.h"

#include "Engine/Assets/Register.h"

namespace casting {

ENGINE_REGISTER(RarityColorConfig)
ENGINE_REGISTER(RarityConfig)

}  // namespace casting
