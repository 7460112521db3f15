#pragma once

#include "Game/Tutorial/Scenario/ScenarioBase.h"

namespace tutorial {

class ScenarioActionFactory;

/// Plays a match's opening scenario and those of its waves.
class CoreTutorialScenario final : public ScenarioBase {
public:
    static constexpr boot::ScenarioId ScenarioId = boot::ScenarioId::CoreTutorialScenario;

    boot::ScenarioId GetId() const override { return ScenarioId; }

private:
    void Initialize() override;

    engine::Ref<ScenarioActionFactory> scenarioActionFactory;

    ENGINE_FIELDS(CoreTutorialScenario, scenarioActionFactory)
};

}  // namespace tutorial
