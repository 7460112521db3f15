/*
 * Sets up a match scenario by giving BuildActions the linked factory's CreateAction as the way to
 * make steps.
 */
#include "Game/Tutorial/Scenario/Hosts/CoreTutorialScenario.h"

#include "Engine/Assets/Register.h"
#include "Game/Tutorial/Scenario/Hosts/ScenarioActionFactory.h"

namespace tutorial {

ENGINE_REGISTER(CoreTutorialScenario)

void CoreTutorialScenario::Initialize() {
    SetActions(BuildActions(std::bind_front(&ScenarioActionFactory::CreateAction, &*scenarioActionFactory)));
}

}  // namespace tutorial
