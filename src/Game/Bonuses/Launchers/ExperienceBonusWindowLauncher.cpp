/*
 * Turns level-ups and debug requests into routines that wait for BonusWindowLauncher, and
 * announces the end of each one to its own listeners.
 */
#include "Game/Bonuses/Launchers/ExperienceBonusWindowLauncher.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/CoreExperience/ExperienceController.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Bonuses/Launchers/BonusWindowLauncher.h"
#include "Game/Flow/Initializations/LevelStartup.h"

namespace bonuses {

ENGINE_REGISTER(ExperienceBonusWindowLauncher)

engine::Routine ExperienceBonusWindowLauncher::TryToShowBonuses(int waveNumber, bool isStart) {
    co_await bonusWindowLauncher->TryToShowBonuses(waveNumber, isStart);
    // Raised after the wait, so listeners hear it when the window is gone, or without any window
    // if the number has no enabled roll.
    BonusWindowClosed.Raise();
}

engine::Routine ExperienceBonusWindowLauncher::ShowBonuses(BonusRollConfig currentBonusRoll,
                                                           engine::Ref<BonusesSettingsConfig> bonusSettings) {
    co_await bonusWindowLauncher->ShowBonuses(currentBonusRoll, bonusSettings);
    BonusWindowClosed.Raise();
}

// Uses entry 1 of the table. Without that entry nothing starts, and BonusWindowClosed is not
// raised.
void ExperienceBonusWindowLauncher::Debug_ForceShowBonuses() {
    if (const BonusLauncherSettings* settings = bonusWindowLauncher->GetBonusLauncherSettings(1)) {
        Debug_ForceShowBonuses(settings->bonusOnComplete, bonusWindowLauncher->GetBonusesSettingsConfig());
    }
}

engine::RoutineHandle ExperienceBonusWindowLauncher::Debug_ForceShowBonuses(
    BonusRollConfig customRoll, engine::Ref<BonusesSettingsConfig> bonusSettings) {
    return Start(ShowBonuses(std::move(customRoll), bonusSettings));
}

void ExperienceBonusWindowLauncher::WhenCreated() {
    experienceController->LevelUpAction.Subscribe(this, &ExperienceBonusWindowLauncher::OnLevelUpAction);
}

// The new level serves as the wave number: reaching level 4 looks up entry 4.
void ExperienceBonusWindowLauncher::OnLevelUpAction(const battlefield::LevelUpEventArgs& levelUpEventArgs) {
    // A failure here would reach the experience count that raised the level-up.
    engine::Guarded([&] {
        // This covers only a match that is already over when the level-up arrives. One that ends
        // while the request waits for its turn is left to the controller.
        if (!levelStartup->IsGameOver()) {
            Start(TryToShowBonuses(levelUpEventArgs.NewLevel, /*isStart=*/false));
        }
    });
}

}  // namespace bonuses
