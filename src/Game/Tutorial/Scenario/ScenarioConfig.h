#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"

namespace tutorial {

/// The settings that every kind of scenario step has.
class ScenarioActionConfig : public engine::Asset {
public:
    std::string actionName;  // names the step in logs and analytics
    bool isEnabled = true;
    bool checkPointOnStart = false;
    bool checkPointOnComplete = false;

    ENGINE_FIELDS(ScenarioActionConfig, actionName, isEnabled, checkPointOnStart, checkPointOnComplete)
};

/// A scripted sequence of steps, and the scenario host that plays it.
class ScenarioConfig final : public engine::Asset {
public:
    boot::ScenarioId scenarioId = boot::ScenarioId::Undefined;
    std::vector<engine::Ref<ScenarioActionConfig>> scenarioActions;

    ENGINE_FIELDS(ScenarioConfig, scenarioId, scenarioActions)
};

}  // namespace tutorial
