#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/MatchData/MatchStartupData.h"
#include "Game/Boot/Loader/SceneRouter.h"

namespace battlefield {
class MatchDataProvider;
}  // namespace battlefield
namespace bonuses {
class BonusesConfig;
}  // namespace bonuses
namespace boot {
class StageCollectionConfig;
}  // namespace boot
namespace rewards {
class DropRewardCalculator;
}  // namespace rewards

namespace flow {

/// Turns the player's state into the input of a match, and starts the match scene. When it is created, it
/// moves the player's current stage to the first one that is not completed.
class GameLauncher final : public engine::Component {
public:
    using BonusList = std::vector<std::shared_ptr<bonuses::BonusData>>;

    /// Empty when the stored number names no stage of the list.
    engine::Ref<boot::StageConfig> GetCurrentStage() const;
    /// Empty when all are completed.
    engine::Ref<boot::StageConfig> GetFirstNotCompletedStage(const std::vector<int>& completedStages) const;
    /// The first stage not completed, or else the current one.
    engine::Ref<boot::StageConfig> GetNextStage() const;
    /// Marks every stage as not completed, and gives the one to begin with.
    engine::Ref<boot::StageConfig> StartNewPveCycle(const std::vector<int>& completedStages);

    /// Plays the current stage. It does nothing while a launch is under way.
    void StartSinglePlayer();
    engine::Routine StartMatch(battlefield::MatchStartupData matchStartupData, boot::SceneType sceneType);
    /// A new holder of match data, in place of any that is left over.
    static battlefield::MatchDataProvider& CreateMatchService();

    /// Those of the evolutions, then those of the gems. A source that fails is reported and gives none.
    BonusList GetStartBonuses() const;
    BonusList GetStartBonusesFromEvolution() const;
    /// Those of the socketed gems.
    BonusList GetStartBonusesFrom() const;
    /// Nothing for a stage without a drop entry.
    engine::OrderedMap<boot::CurrencyType, int> GetLevelLoot(int stageNumber, int wavesCount) const;
    std::vector<battlefield::DeckSpell> CreateSingleSpellPlayerDeck(boot::SpellId spellId) const;
    /// All the selected spells.
    std::vector<battlefield::DeckSpell> CreatePlayerDeck() const;

private:
    void WhenCreated() override;
    engine::Routine StartTowerDefence();
    bool IsLoading() const { return _loadingOperation && !_loadingOperation->IsDone(); }
    std::vector<engine::Ref<boot::StageConfig>> CampaignStages() const;

    engine::Ref<boot::StageCollectionConfig> stagesConfig;
    engine::Ref<rewards::DropRewardCalculator> dropRewardCalculator;
    engine::Ref<bonuses::BonusesConfig> bonusesConfig;
    engine::RoutineHandle _launch;
    std::shared_ptr<engine::SceneLoad> _loadingOperation;

    ENGINE_FIELDS(GameLauncher, stagesConfig, dropRewardCalculator, bonusesConfig)
};

}  // namespace flow
