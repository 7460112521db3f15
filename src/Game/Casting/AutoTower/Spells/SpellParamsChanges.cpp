/*
 * Registers the bonus types with the engine, the common base as well as the kinds derived from it.
 */
#include "Game/Casting/AutoTower/Spells/SpellParamsChanges.h"

#include "Engine/Assets/Register.h"

namespace casting {

ENGINE_REGISTER(SpellParamsChanges)
ENGINE_REGISTER(SpellProjectileParamsChanges)
ENGINE_REGISTER(ThunderboltParamsChanges)
ENGINE_REGISTER(IceBlockParamsChanges)
ENGINE_REGISTER(BeamParamsChanges)
ENGINE_REGISTER(MovingSpellParamsChanges)
ENGINE_REGISTER(SpikyLogParamsChanges)

}  // namespace casting
