#pragma once

#include "Game/Tutorial/Scenario/Hosts/MetaScenarioBase.h"
#include "Game/Tutorial/Scenario/Mascot/MascotAction.h"

namespace tutorial {

/// Plays the main screens' scenario of one id.
class MetaTutorialScenario final : public MetaScenarioBase {
public:
    /// A kind of step that only a match can play is logged, and gives null.
    std::shared_ptr<ScenarioAction> CreateAction(const ScenarioActionConfig& config, int index) const;

    const MascotForceTimerController& GetForceTimerController() const { return _forceTimerController; }

private:
    void Initialize() override;

    MascotForceTimerController _forceTimerController{true};

    ENGINE_FIELDS(MetaTutorialScenario)
};

}  // namespace tutorial
