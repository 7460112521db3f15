/*
 * Registers the configs of spell changes. The template and its abstract base are left out, while
 * SpellProjectileParamsChangeConfig is registered itself and is also the base of three others.
 */
#include "Game/Bonuses/Configs/SpellParamsChangeConfig.h"

#include "Engine/Assets/Register.h"

namespace bonuses {

ENGINE_REGISTER(BeamParamsChangeConfig)
ENGINE_REGISTER(IceBlockParamsChangeConfig)
ENGINE_REGISTER(MovingSpellParamsChangeConfig)
ENGINE_REGISTER(SpikyLogParamsChangeConfig)
ENGINE_REGISTER(ThunderboltParamsChangeConfig)
ENGINE_REGISTER(SpellProjectileParamsChangeConfig)
ENGINE_REGISTER(FireballParamsChangeConfig)
ENGINE_REGISTER(IcicleParamsChangeConfig)
ENGINE_REGISTER(MagicBoltParamsChangeConfig)

}  // namespace bonuses
