/*
 * Registers the asset types that describe the visuals of a match.
 */
#include "Game/Battlefield/Effects/VfxEffectConfig.h"

#include "Engine/Assets/Register.h"

namespace battlefield {

ENGINE_REGISTER(VfxEffectConfig)
ENGINE_REGISTER(VfxEffectCollectionConfig)

}  // namespace battlefield
