#include "Game/Bonuses/Launchers/WaveBonusWindowLauncher.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Bonuses/Window/BonusController.h"
#include "Game/Flow/Initializations/LevelStartup.h"

namespace bonuses {

ENGINE_REGISTER(WaveBonusWindowLauncher)

void WaveBonusWindowLauncher::OnWaveStartAction(int waveNumber) {
    TryToShowBonuses(waveNumber, /*isStart=*/true);
}

void WaveBonusWindowLauncher::OnWaveCompleteAction(int waveNumber) {
    if (!levelStartup->IsGameOver() && !waveLauncher->IsLastWave()) {
        TryToShowBonuses(waveNumber, /*isStart=*/false);
    }
}

engine::Routine WaveBonusWindowLauncher::ShowBonuses(BonusRollConfig currentBonusRoll,
                                                     engine::Ref<BonusesSettingsConfig> bonusSettings) {
    co_await bonusController->ShowPaused(currentBonusRoll, bonusSettings);
}

void WaveBonusWindowLauncher::Debug_ForceShowBonuses() {
    if (const BonusLauncherSettings* settings = _waveBonusSettings.Find(1)) {
        Debug_ForceShowBonuses(settings->bonusOnComplete, configProvider->GetBonusesSettingsConfig());
    }
}

engine::RoutineHandle WaveBonusWindowLauncher::Debug_ForceShowBonuses(
    BonusRollConfig customRoll, engine::Ref<BonusesSettingsConfig> bonusSettings) {
    return Start(ShowBonuses(std::move(customRoll), bonusSettings));
}

void WaveBonusWindowLauncher::WhenCreated() {
    _waveBonusSettings = bonusLauncherConfig->BuildTable();
    waveLauncher->WaveStartAction.Subscribe(
        this, [this](int number, battlefield::WaveType) { OnWaveStartAction(number); });
    waveLauncher->WaveCompleteAction.Subscribe(
        this, [this](int number, battlefield::WaveType) { OnWaveCompleteAction(number); });
}

void WaveBonusWindowLauncher::TryToShowBonuses(int waveNumber, bool isStart) {
    const BonusLauncherSettings* settings = _waveBonusSettings.Find(waveNumber);
    if (settings && settings->Roll(isStart).enabled) {
        Start(ShowBonuses(settings->Roll(isStart), configProvider->GetBonusesSettingsConfig()));
    }
}

}  // namespace bonuses
