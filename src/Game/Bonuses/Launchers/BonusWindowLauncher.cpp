/*
 * Passes a bonus roll, taken from the table or given by the caller, to the shared controller and
 * waits until its window is done.
 */
#include "Game/Bonuses/Launchers/BonusWindowLauncher.h"

#include "Engine/Assets/Register.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Bonuses/Window/BonusController.h"

namespace bonuses {

ENGINE_REGISTER(BonusWindowLauncher)

engine::Ref<BonusesSettingsConfig> BonusWindowLauncher::GetBonusesSettingsConfig() const {
    return configProvider->GetBonusesSettingsConfig();
}

engine::Routine BonusWindowLauncher::TryToShowBonuses(int waveNumber, bool isStart) {
    const BonusLauncherSettings* settings = GetBonusLauncherSettings(waveNumber);
    if (settings && settings->Roll(isStart).enabled) {
        co_await bonusController->ShowPaused(settings->Roll(isStart), GetBonusesSettingsConfig());
    }
    // Reached also when the number has no entry or its roll is disabled, so a caller's battle goes
    // on in those cases too.
    bonusController->ResumeBattle();
}

engine::Routine BonusWindowLauncher::ShowBonuses(BonusRollConfig currentBonusRoll,
                                                 engine::Ref<BonusesSettingsConfig> bonusSettings,
                                                 std::function<void()> onViewVisible) {
    const auto listener = std::make_shared<engine::Object>();  // its subscription ends with this routine
    // The subscription is made in the callback and not before the wait, so `onViewVisible` does
    // not fire for a window that an earlier request has open.
    co_await bonusController->ShowPaused(currentBonusRoll, bonusSettings, [&] {
        if (onViewVisible) {
            bonusController->OnVisible.Subscribe(listener.get(), onViewVisible);
        }
        return true;
    });
}

}  // namespace bonuses
