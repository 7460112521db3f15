#pragma once

#include "Game/Tutorial/Scenario/ScenarioAction.h"

namespace tutorial {

/// A step that keeps the configuration of its own kind.
template <class Kind>
class ConfiguredAction : public ScenarioAction {
public:
    using Config = Kind;

    ConfiguredAction(const Config& config, int index) : ScenarioAction(config, index), _config(&config) {}

protected:
    const engine::Ref<const Config> _config;
};

}  // namespace tutorial
