/*
 * Registers the older format's asset type, defined entirely in its header.
 */
#include "Game/Tutorial/Scenario/Deprecated/ScenarioConfigDeprecated.h"

#include "Engine/Assets/Register.h"

namespace tutorial {

ENGINE_REGISTER(ScenarioConfigDeprecated)

}  // namespace tutorial
