#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Bonuses/Configs/BonusLauncherConfig.h"

namespace battlefield {
class ExperienceController;
struct LevelUpEventArgs;
}  // namespace battlefield

namespace flow {
class LevelStartup;
}

namespace bonuses {

class BonusesSettingsConfig;
class BonusWindowLauncher;

/// Offers a bonus at each level-up of the match, by the entry whose number is the new level.
class ExperienceBonusWindowLauncher final : public engine::Component {
public:
    engine::Routine TryToShowBonuses(int waveNumber, bool isStart);
    engine::Routine ShowBonuses(BonusRollConfig currentBonusRoll,
                                engine::Ref<BonusesSettingsConfig> bonusSettings);

    /// Shows the roll of the first level-up.
    void Debug_ForceShowBonuses();
    engine::RoutineHandle Debug_ForceShowBonuses(BonusRollConfig customRoll,
                                                 engine::Ref<BonusesSettingsConfig> bonusSettings);

    /// Raised at the end of every request, also of one that opened nothing.
    engine::Event<> BonusWindowClosed;

private:
    void WhenCreated() override;
    void OnLevelUpAction(const battlefield::LevelUpEventArgs& levelUpEventArgs);

    engine::Ref<battlefield::ExperienceController> experienceController;
    engine::Ref<flow::LevelStartup> levelStartup;
    engine::Ref<BonusWindowLauncher> bonusWindowLauncher;

    ENGINE_FIELDS(ExperienceBonusWindowLauncher, BonusWindowClosed, experienceController, levelStartup,
                  bonusWindowLauncher)
};

}  // namespace bonuses
