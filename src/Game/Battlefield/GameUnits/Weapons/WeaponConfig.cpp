/*
 * Registers the concrete weapon configs with the engine, leaving out their base WeaponConfig.
 */
#include "Game/Battlefield/GameUnits/Weapons/WeaponConfig.h"

#include "Engine/Assets/Register.h"

namespace battlefield {

ENGINE_REGISTER(SwardWeaponConfig)
ENGINE_REGISTER(KamikazeWeaponConfig)
ENGINE_REGISTER(SummonWeaponConfig)

}  // namespace battlefield
