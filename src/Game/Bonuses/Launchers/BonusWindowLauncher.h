#pragma once

#include <functional>

#include "Engine/Scene/Component.h"
#include "Game/Bonuses/Configs/BonusLauncherConfig.h"

namespace bonuses {

class BonusController;
class BonusesSettingsConfig;
class BonusesSettingsConfigProvider;

/// Opens the bonus window for level-ups, boss kills and scenarios. Each routine waits for its turn, holds
/// the battle while its window shows, and ends when that has closed.
class BonusWindowLauncher final : public engine::Component {
public:
    /// Null for a number that the table does not list.
    const BonusLauncherSettings* GetBonusLauncherSettings(int waveNumber) const {
        return _waveBonusSettings.Find(waveNumber);
    }
    engine::Ref<BonusesSettingsConfig> GetBonusesSettingsConfig() const;

    /// Shows the table's roll for that number, if it has one and the match is not over by its turn.
    engine::Routine TryToShowBonuses(int waveNumber, bool isStart);
    engine::Routine ShowBonuses(BonusRollConfig currentBonusRoll,
                                engine::Ref<BonusesSettingsConfig> bonusSettings,
                                std::function<void()> onViewVisible = {});

private:
    void WhenCreated() override { _waveBonusSettings = bonusLauncherConfig->BuildTable(); }

    engine::Ref<BonusController> bonusController;
    engine::Ref<BonusesSettingsConfigProvider> configProvider;
    engine::Ref<BonusLauncherConfig> bonusLauncherConfig;
    BonusLauncherConfig::Table _waveBonusSettings;

    ENGINE_FIELDS(BonusWindowLauncher, bonusController, configProvider, bonusLauncherConfig)
};

}  // namespace bonuses
