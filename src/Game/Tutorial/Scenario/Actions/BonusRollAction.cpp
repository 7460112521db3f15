#include "Game/Tutorial/Scenario/Actions/BonusRollAction.h"

#include "Engine/Assets/Register.h"
#include "Game/Bonuses/Configs/BonusConfig.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Bonuses/Launchers/BonusWindowLauncher.h"

namespace tutorial {

ENGINE_REGISTER(BonusRollActionConfig)

void BonusRollAction::Launch() {
    _waiting.Stop();
    OnStart.Raise();
    _waiting = _routineHost->Start(Roll());
}

engine::Routine BonusRollAction::Roll() {
    const auto onVisible = [self = engine::Ref(this)] {
        if (self && !self->_config->waitForBonusSelection) {
            self->OnComplete.Raise();
        }
    };
    // Started on its own: as a child it would be stopped with this step, and leave the battle paused.
    co_await _routineHost->Start(
        _launcher->ShowBonuses(_config->bonusRoll, _config->bonusSettings, onVisible));
    if (_config->waitForBonusSelection) {
        OnComplete.Raise();
    }
}

}  // namespace tutorial
