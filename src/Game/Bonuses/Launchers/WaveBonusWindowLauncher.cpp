/*
 * Starts the roll that the table holds for a wave when that wave begins or is completed. Both
 * events lead through StartForWave to a routine that waits for the controller's window. Errors are
 * caught in the handlers and again in the routine, because a routine that has been suspended no
 * longer runs inside the handler's try block.
 */
#include "Game/Bonuses/Launchers/WaveBonusWindowLauncher.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Bonuses/Window/BonusController.h"
#include "Game/Boot/GameData/GameState.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Flow/Initializations/LevelStartup.h"

namespace bonuses {

ENGINE_REGISTER(WaveBonusWindowLauncher)

void WaveBonusWindowLauncher::OnWaveStartAction(int waveNumber) {
    try {
        StartForWave(waveNumber, /*isStart=*/true);
    } catch (const std::exception& error) {
        OnWaveEventFailed(error);
    }
}

void WaveBonusWindowLauncher::OnWaveCompleteAction(int waveNumber) {
    try {
        if (!levelStartup->IsGameOver() && !waveLauncher->IsLastWave()) {
            StartForWave(waveNumber, /*isStart=*/false);
        }
    } catch (const std::exception& error) {
        OnWaveEventFailed(error);
    }
}

// The settings come as a copy, so the routine does not depend on the table entry once it has been
// suspended.
engine::Routine WaveBonusWindowLauncher::TryToShowBonuses(bool isStart, BonusLauncherSettings settings,
                                                          engine::Ref<BonusesSettingsConfig> bonusSettings) {
    try {
        if (settings.Roll(isStart).enabled) {
            co_await ShowBonuses(settings.Roll(isStart), bonusSettings);
        }
    } catch (const std::exception& error) {
        OnWaveEventFailed(error);
    }
}

engine::Routine WaveBonusWindowLauncher::ShowBonuses(BonusRollConfig currentBonusRoll,
                                                     engine::Ref<BonusesSettingsConfig> bonusSettings) {
    co_await bonusController->ShowPaused(currentBonusRoll, bonusSettings);
}

// Goes straight to ShowBonuses, so this class does not test the roll's `enabled` flag on this
// path.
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
    // Built before the subscriptions, so that the first wave event already finds its entries.
    _waveBonusSettings = bonusLauncherConfig->BuildTable();
    waveLauncher->WaveStartAction.Subscribe(
        this, [this](int number, battlefield::WaveType) { OnWaveStartAction(number); });
    waveLauncher->WaveCompleteAction.Subscribe(
        this, [this](int number, battlefield::WaveType) { OnWaveCompleteAction(number); });
}

// A wave without an entry starts nothing. One with an entry starts the routine even if the roll
// for this side is disabled, and the routine then ends without a window.
void WaveBonusWindowLauncher::StartForWave(int waveNumber, bool isStart) {
    if (const BonusLauncherSettings* settings = _waveBonusSettings.Find(waveNumber)) {
        Start(TryToShowBonuses(isStart, *settings, configProvider->GetBonusesSettingsConfig()));
    }
}

void WaveBonusWindowLauncher::OnWaveEventFailed(const std::exception& error) {
    // Whatever state the window was left in, the battle goes on without it.
    bonusController->Owner().SetActive(false);
    // Resumes the time scale directly, without going through the controller, whose window may be
    // what failed.
    boot::CoreGameContext::Instance()->GameState().TimeScaleStateHolder.Resume();
    common::Logger::LogException(error);
}

}  // namespace bonuses
