/*
 * Registers the mana settings assets, whose fields and defaults stand in the header.
 */
#include "Game/Bonuses/Mana/ManaConfigs.h"

#include "Engine/Assets/Register.h"

namespace bonuses {

ENGINE_REGISTER(TimeManaProcessorConfig)
ENGINE_REGISTER(StepsManaProcessorConfig)
ENGINE_REGISTER(TempoManaProcessorConfig)
ENGINE_REGISTER(ManaServiceConfig)

}  // namespace bonuses
