#pragma once

#include "Game/Tutorial/Scenario/ConfiguredAction.h"

namespace tutorial {

class TimeScaleActionConfig final : public ScenarioActionConfig {
public:
    float timeScale = 1;

    ENGINE_FIELDS(TimeScaleActionConfig, timeScale)
};

/// The step that sets the speed of game time. It stays so until something else sets it.
class TimeScaleAction final : public ConfiguredAction<TimeScaleActionConfig> {
public:
    using ConfiguredAction::ConfiguredAction;

    void Launch() override;
    void Release() override;
};

}  // namespace tutorial
