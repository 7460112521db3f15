/*
 * Registers the step settings and the scenario asset with the engine.
 */
#include "Game/Tutorial/Scenario/ScenarioConfig.h"

#include "Engine/Assets/Register.h"

namespace tutorial {

ENGINE_REGISTER(ScenarioActionConfig)
ENGINE_REGISTER(ScenarioConfig)

}  // namespace tutorial
