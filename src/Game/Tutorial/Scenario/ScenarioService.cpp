#include "Game/Tutorial/Scenario/ScenarioService.h"

namespace tutorial {

void ScenarioService::Unregister(const ScenarioBase& scenario) {
    // A second host of the id, which was refused, must not take the first one's entry with it.
    if (_scenarios.ValueOr(scenario.GetId()) == &scenario) {
        _scenarios.Remove(scenario.GetId());
    }
}

}  // namespace tutorial
