/*
 * Registers the spell, projectile, interface and master audio configs with the engine.
 */
#include "Game/Boot/Audio/MasterAudioConfig.h"

#include "Engine/Assets/Register.h"
#include "Game/Casting/AutoTower/ProjectileVariant.h"

namespace boot {

ENGINE_REGISTER(SpellAudioConfig)
ENGINE_REGISTER(ProjectileAudioConfig)
ENGINE_REGISTER(UIAudioConfig)
ENGINE_REGISTER(MasterAudioConfig)

}  // namespace boot
