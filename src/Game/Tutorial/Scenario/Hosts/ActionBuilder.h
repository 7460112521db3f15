#pragma once

#include <memory>

#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Tutorial/Scenario/ScenarioAction.h"

namespace tutorial {

/// Builds the step for one configuration, from the kinds that a host offers it in turn.
class ActionBuilder {
public:
    ActionBuilder(const ScenarioActionConfig& config, int index) : _config(config), _index(index) {}

    /// Takes effect if the configuration is that of an `Action`, which is then made with these services.
    template <class Action, class... Services>
    void Offer(Services&&... services) {
        if (const auto* config = dynamic_cast<const typename Action::Config*>(&_config)) {
            _action = std::make_shared<Action>(*config, _index, std::forward<Services>(services)...);
        }
    }

    /// Null, with an error logged for `host`, if no kind has matched.
    template <class Host>
    std::shared_ptr<ScenarioAction> Result(const Host* host) const {
        if (!_action) {
            common::Logger::LogError(host, "Unsupported action type: " + _config.actionName);
        }
        return _action;
    }

private:
    const ScenarioActionConfig& _config;
    int _index;
    std::shared_ptr<ScenarioAction> _action;
};

}  // namespace tutorial
