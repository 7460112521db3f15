#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"
#include "Game/Common/Tools/Timer.h"
#include "Game/Store/Advertising/RewardedAdFlow.h"

namespace battlefield {
class WaveLauncher;
}

namespace flow {
class LevelStartup;
}

namespace store {
class AdPlacementsConfig;
}

namespace bonuses {

class BonusController;
class BonusesSettingsConfigProvider;

/// When the extra roll is on offer. Its cooldown also runs from the start of the match.
class AdditionalBonusRollSettingsConfig final : public engine::Asset {
public:
    int minStageNumber = 0;
    int minWaveNumber = 0;
    bool useTimerCooldown = false;  // otherwise the cooldown counts waves
    int wavesCooldown = 0;
    int timeCooldownSeconds = 0;  // of game time

    ENGINE_FIELDS(AdditionalBonusRollSettingsConfig, minStageNumber, minWaveNumber, useTimerCooldown,
                  wavesCooldown, timeCooldownSeconds)
};

/// The button on the match screen that trades a rewarded ad for one more bonus window.
class AdditionalBonusRoll final : public engine::Component {
public:
    void StartWatchAd();
    bool CanShowAdRollButton(int waveNumber) const;

private:
    void FirstUpdate() override;
    void Update() override { _timer.Update(); }

    void OnWaveStartAction(int waveNumber);
    void TimerOnOnTick();
    bool ValidateMinimalRequirements(int waveNumber) const;
    bool ValidateWaveCooldown(int waveNumber) const;
    bool ValidateTimerCooldown() const;

    void AdInitialization(bool success);
    void OnAdvertisingComplete(bool success, const std::string& message);
    engine::Routine ShowBonuses();

    engine::Ref<BonusController> bonusController;
    engine::Ref<battlefield::WaveLauncher> waveLauncher;
    std::string popup;
    engine::Ref<AdditionalBonusRollSettingsConfig> config;
    engine::Ref<BonusesSettingsConfigProvider> configProvider;
    engine::Ref<store::AdPlacementsConfig> adPlacementsConfig;
    engine::Ref<engine::SceneObject> additionalRollButton;
    engine::Ref<flow::LevelStartup> levelStartup;
    common::Timer _timer{1};
    int _shownOnWave = 0;  // in which the last ad was started
    store::RewardedAdFlow _adFlow;

    ENGINE_FIELDS(AdditionalBonusRoll, bonusController, waveLauncher, popup, config, configProvider,
                  adPlacementsConfig, additionalRollButton, levelStartup)
};

}  // namespace bonuses
