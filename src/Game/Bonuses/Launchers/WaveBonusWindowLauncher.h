#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Bonuses/Configs/BonusLauncherConfig.h"

namespace battlefield {
class WaveLauncher;
}

namespace flow {
class LevelStartup;
}

namespace bonuses {

class BonusController;
class BonusesSettingsConfig;
class BonusesSettingsConfigProvider;

/// Offers bonuses when the waves of its table start or are completed, but never after the last wave. A
/// failure puts the window away and lets the battle run on.
class WaveBonusWindowLauncher final : public engine::Component {
public:
    void OnWaveStartAction(int waveNumber);
    void OnWaveCompleteAction(int waveNumber);
    engine::Routine TryToShowBonuses(bool isStart, BonusLauncherSettings settings,
                                     engine::Ref<BonusesSettingsConfig> bonusSettings);
    engine::Routine ShowBonuses(BonusRollConfig currentBonusRoll,
                                engine::Ref<BonusesSettingsConfig> bonusSettings);

    /// Shows the roll for the completion of the first wave.
    void Debug_ForceShowBonuses();
    engine::RoutineHandle Debug_ForceShowBonuses(BonusRollConfig customRoll,
                                                 engine::Ref<BonusesSettingsConfig> bonusSettings);

private:
    void WhenCreated() override;
    void StartForWave(int waveNumber, bool isStart);
    void OnWaveEventFailed(const std::exception& error);

    engine::Ref<BonusController> bonusController;
    engine::Ref<battlefield::WaveLauncher> waveLauncher;
    engine::Ref<BonusesSettingsConfigProvider> configProvider;
    engine::Ref<flow::LevelStartup> levelStartup;
    engine::Ref<BonusLauncherConfig> bonusLauncherConfig;
    BonusLauncherConfig::Table _waveBonusSettings;

    ENGINE_FIELDS(WaveBonusWindowLauncher, bonusController, waveLauncher, configProvider, levelStartup,
                  bonusLauncherConfig)
};

}  // namespace bonuses
