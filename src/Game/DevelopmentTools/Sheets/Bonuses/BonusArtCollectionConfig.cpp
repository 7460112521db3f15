/*
 * Registers the collection of bonus pictures with the engine.
 */
#include "Game/DevelopmentTools/Sheets/Bonuses/BonusArtCollectionConfig.h"

#include "Engine/Assets/Register.h"

namespace devtools {

ENGINE_REGISTER(BonusArtCollectionConfig)

}  // namespace devtools
