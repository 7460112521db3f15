#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Tutorial/Scenario/ScenarioConfig.h"

namespace tutorial {

class ScenarioBase;

/// Launches a scenario whenever the main screens open, until it has once been played to its end.
class MetaTutorialProcessor final : public engine::Component {
public:
    void LaunchScenario();
    /// Records the scenario as complete, and saves.
    void OnScenarioComplete(engine::Ref<ScenarioBase> scenario);

private:
    void FirstUpdate() override;

    engine::Ref<ScenarioConfig> scenarioConfig;
    engine::OptionalRef<engine::Asset> debugTools;

    ENGINE_FIELDS(MetaTutorialProcessor, scenarioConfig, debugTools)
};

}  // namespace tutorial
