#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Tutorial/Scenario/Mascot/MascotAction.h"

namespace bonuses {
class BonusWindowLauncher;
}

namespace casting {
class SpellCollectionConfig;
}

namespace tutorial {

class DelayActionController;
class UIHardPointer;

/// Makes the kinds of step that a match can play.
class ScenarioActionFactory final : public engine::Component {
public:
    /// Another kind is logged, and gives null.
    std::shared_ptr<ScenarioAction> CreateAction(const ScenarioActionConfig& config, int index);

private:
    engine::Ref<UIHardPointer> uiHardPointer;
    engine::Ref<MascotView> mascotView;
    engine::Ref<casting::SpellCollectionConfig> spells;
    engine::Ref<DelayActionController> delayActionController;
    engine::Ref<bonuses::BonusWindowLauncher> bonusWindowLauncher;
    MascotForceTimerController _forceTimerController{true};

    ENGINE_FIELDS(ScenarioActionFactory, uiHardPointer, mascotView, spells, delayActionController,
                  bonusWindowLauncher)
};

}  // namespace tutorial
