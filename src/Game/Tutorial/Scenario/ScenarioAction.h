#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Game/Tutorial/Scenario/ScenarioConfig.h"

namespace tutorial {

/// One step of a running scenario. A kind that implements a listener interface gets its host's events.
class ScenarioAction : public engine::Object {
public:
    ScenarioAction(const ScenarioActionConfig& config, int index) : _common(&config), _index(index) {}

    /// Begins the step, which may complete inside this call.
    virtual void Launch() = 0;
    /// Drops what the step holds when its host goes away before it has run.
    virtual void Release() {}
    /// Stops the step without completing it. It also runs after a completion, to release what is left.
    virtual void ForceCancel() {}

    int Index() const { return _index; }
    const std::string& Name() const { return _common->actionName; }
    bool IsCheckPointOnStart() const { return _common->checkPointOnStart; }
    bool IsCheckPointOnComplete() const { return _common->checkPointOnComplete; }

    engine::Event<> OnStart;
    engine::Event<> OnComplete;

private:
    engine::Ref<const ScenarioActionConfig> _common;
    int _index;
};

}  // namespace tutorial
