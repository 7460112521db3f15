/*
 * Registers the icon collection asset with the engine; its data is in the header.
 */
#include "Game/Hero/SpellEvolution/EvolutionIconCollectionConfig.h"

#include "Engine/Assets/Register.h"

namespace hero {

ENGINE_REGISTER(EvolutionIconCollectionConfig)

}  // namespace hero
