/*
 * Trades a rewarded ad for one more bonus window and decides when the button for it shows.
 * Depending on the config, either wave starts or timer ticks make it check the conditions again. A
 * press hides the button, restarts both cooldowns and hands over to the ad flow, whose callbacks
 * pause time for the ad and open the window after a success.
 */
#include "Game/Bonuses/Launchers/AdditionalBonusRoll.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Bonuses/Window/BonusController.h"
#include "Game/Boot/GameData/GameState.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Flow/Initializations/LevelStartup.h"
#include "Game/Store/Advertising/AdPlacementsConfig.h"

namespace bonuses {

ENGINE_REGISTER(AdditionalBonusRollSettingsConfig)
ENGINE_REGISTER(AdditionalBonusRoll, &AdditionalBonusRoll::StartWatchAd)

void AdditionalBonusRoll::StartWatchAd() {
    // The button outlasts the match by the moment before the result shows.
    if (!_adFlow.CanRequest() || levelStartup->IsGameOver()) {
        return;
    }
    additionalRollButton->SetActive(false);
    // Both cooldowns restart at the press and not when the ad ends, so an ad that fails uses up
    // the wait as well.
    _shownOnWave = waveLauncher->CurrentWaveNumber();
    _timer.Restart();
    const bool isRequested = _adFlow.StartWatchAd(
        *this, {.placement = adPlacementsConfig->additionalBonusRoll,
                .popup = popup,
                .failureMessage = "Failed to show bonuses: ",
                .onStarted = std::bind_front(&AdditionalBonusRoll::AdInitialization, this),
                .onComplete = std::bind_front(&AdditionalBonusRoll::OnAdvertisingComplete, this)});
    if (!isRequested) {
        bonusController->ResumeBattle();
    }
}

bool AdditionalBonusRoll::CanShowAdRollButton(int waveNumber) const {
    // The existence check has to come before the minimal requirements, because those read the
    // current match.
    if (!battlefield::MatchDataProvider::IsExist() || levelStartup->IsGameOver() ||
        !ValidateMinimalRequirements(waveNumber)) {
        return false;
    }
    return config->useTimerCooldown ? ValidateTimerCooldown() : ValidateWaveCooldown(waveNumber);
}

void AdditionalBonusRoll::FirstUpdate() {
    // The trigger is chosen once: changing `useTimerCooldown` later would switch the check but not
    // the event that runs it.
    if (config->useTimerCooldown) {
        _timer.OnTick.Subscribe(this, &AdditionalBonusRoll::TimerOnOnTick);
        _timer.Restart();
    } else {
        waveLauncher->WaveStartAction.Subscribe(
            this, [this](int number, battlefield::WaveType) { OnWaveStartAction(number); });
    }
}

void AdditionalBonusRoll::OnWaveStartAction(int waveNumber) {
    additionalRollButton->SetActive(CanShowAdRollButton(waveNumber));
}

void AdditionalBonusRoll::TimerOnOnTick() {
    additionalRollButton->SetActive(CanShowAdRollButton(waveLauncher->CurrentWaveNumber()));
}

bool AdditionalBonusRoll::ValidateMinimalRequirements(int waveNumber) const {
    return waveNumber >= config->minWaveNumber &&
           battlefield::MatchDataProvider::CurrentMatch().StageConfig->stageNumber >= config->minStageNumber;
}

// With a cooldown of 3 waves and the last ad started in wave 5, the earliest wave is 8. Before the
// first ad `_shownOnWave` is 0, so it is 3.
bool AdditionalBonusRoll::ValidateWaveCooldown(int waveNumber) const {
    return waveNumber >= _shownOnWave + config->wavesCooldown;
}

bool AdditionalBonusRoll::ValidateTimerCooldown() const {
    return _timer.CurrentTime() >= static_cast<float>(config->timeCooldownSeconds);
}

void AdditionalBonusRoll::AdInitialization(bool success) {
    if (success) {
        boot::CoreGameContext::Instance()->GameState().TimeScaleStateHolder.Pause();
    }
}

void AdditionalBonusRoll::OnAdvertisingComplete(bool success, const std::string& /*message*/) {
    // Comes before the test of the outcome, so that a failed ad does not leave the battle held.
    bonusController->ResumeBattle();
    if (success) {
        Start(ShowBonuses());
    }
}

engine::Routine AdditionalBonusRoll::ShowBonuses() {
    bool isShown = false;
    // The callback can write to the local `isShown` because this routine stays suspended until
    // ShowPaused is done.
    co_await bonusController->ShowPaused({.enabled = true}, configProvider->GetBonusesSettingsConfig(), [&] {
        isShown = true;
        return true;
    });
    if (!isShown) {
        _adFlow.GiveBackTicket(*this);  // the match has ended while the ticket was being saved
    }
}

}  // namespace bonuses
