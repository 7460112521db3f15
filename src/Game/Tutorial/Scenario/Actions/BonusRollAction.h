#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Bonuses/Configs/BonusLauncherConfig.h"
#include "Game/Tutorial/Scenario/ConfiguredAction.h"

namespace bonuses {
class BonusesSettingsConfig;
class BonusWindowLauncher;
}  // namespace bonuses

namespace tutorial {

class BonusRollActionConfig final : public ScenarioActionConfig {
public:
    bonuses::BonusRollConfig bonusRoll;
    engine::Ref<bonuses::BonusesSettingsConfig> bonusSettings;
    bool waitForBonusSelection = false;  // otherwise the step completes once the window is visible

    ENGINE_FIELDS(BonusRollActionConfig, bonusRoll, bonusSettings, waitForBonusSelection)
};

/// The step that opens the bonus window. The window runs on by itself, and resumes the battle when it closes.
class BonusRollAction final : public ConfiguredAction<BonusRollActionConfig> {
public:
    BonusRollAction(const BonusRollActionConfig& config, int index,
                    engine::Ref<engine::Component> routineHost,
                    engine::Ref<bonuses::BonusWindowLauncher> launcher)
        : ConfiguredAction(config, index), _routineHost(routineHost), _launcher(launcher) {}

    void Launch() override;
    void Release() override { ForceCancel(); }
    void ForceCancel() override { _waiting.Stop(); }

private:
    engine::Routine Roll();

    engine::Ref<engine::Component> _routineHost;
    engine::Ref<bonuses::BonusWindowLauncher> _launcher;
    engine::RoutineHandle _waiting;
};

}  // namespace tutorial
