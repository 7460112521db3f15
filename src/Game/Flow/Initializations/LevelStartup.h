#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Conditions/GameOverConditions.h"
#include "Game/Battlefield/Waves/WaveConfig.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"

namespace battlefield {
class EnemiesCollectionConfig;
class ExperienceController;
class LevelViewLinksProvider;
class UnitLootProvider;
class WaveLauncher;
}  // namespace battlefield
namespace boot {
class StageConfig;
}  // namespace boot
namespace casting {
class AutoCaster;
}  // namespace casting
namespace common {
class MatchLogger;
}  // namespace common
namespace tutorial {
class ScenarioBase;
}  // namespace tutorial

namespace flow {

class GameResultView;
class GiveUpRequestEventChannel;
class StartupPrecondition;
class WaveView;

/// Takes a match from its first frame to its result: runs the start-up steps, launches the waves, and at the
/// first of a win, a fallen castle and a give-up stores the outcome and opens the result screen.
class LevelStartup final : public engine::Component {
public:
    /// Every start-up step has been set up.
    bool IsInitialized() const { return _isInitialized; }
    bool IsGameOver() const { return _isGameOver; }

    /// Wins at once, or for any other result destroys the castle.
    engine::Routine ForceResult(boot::MatchResult matchResult);
    engine::Routine Debug_ForceCompleteWave();

    /// The share of the stage that counts as completed.
    static float CalculateWavesProgress(int totalWaves, int completedWavesCount, bool successMatch);

    engine::Event<> allPreconditionsCompleted;
    engine::Event<> gameLaunched;

private:
    void WhenCreated() override;
    void FirstUpdate() override { Start(LaunchGame()); }

    engine::Routine SetupPreconditions();
    engine::Routine LaunchGame();
    engine::Routine Initialize();
    int CountLootableSubWaves() const;
    void RecordMatchStart();
    bool TryLaunchScenario();
    void OnScenarioComplete();

    void OnWaveStartAction(int waveNumber, battlefield::WaveType waveType);
    void OnWaveCompleteAction(int waveNumber, battlefield::WaveType waveType);
    void OnAllWavesCompleteAction();
    void OnAllWavesComplete(bool isForce);
    void OnGameOverAction(battlefield::GameOverReason reason);

    engine::Routine CompleteAllWavesRoutine(boot::MatchResult matchResult, bool isForce);
    engine::Routine OnGameOverActionRoutine(battlefield::GameOverReason reason);
    engine::Routine CompleteStageRoutine(boot::MatchResult matchResult, bool isForce);
    void StoreResult(boot::MatchResult matchResult, bool isForce) const;
    void FinishMatch(boot::MatchResult matchResult);
    boot::StageProgress StoreWin() const;
    battlefield::Health& CastleHealth() const;

    engine::Ref<casting::AutoCaster> autoCaster;
    engine::Ref<battlefield::LevelViewLinksProvider> levelViewLinksProvider;
    engine::Ref<battlefield::WaveLauncher> waveLauncher;
    engine::Ref<GameResultView> gameResultView;
    engine::Ref<common::MatchLogger> matchLogger;
    engine::Ref<GiveUpRequestEventChannel> giveUpRequestEventChannel;
    engine::Ref<battlefield::UnitLootProvider> unitLootProvider;
    engine::Ref<battlefield::ExperienceController> experienceController;
    engine::Ref<WaveView> waveView;
    engine::Ref<battlefield::EnemiesCollectionConfig> enemiesCollection;
    std::vector<engine::Ref<StartupPrecondition>> startupPreconditions;

    std::shared_ptr<battlefield::GameOverConditions> _gameOverConditions =
        std::make_shared<battlefield::GameOverConditions>();
    engine::Ref<boot::StageConfig> _stage;
    engine::Ref<tutorial::ScenarioBase> _currentScenario;
    bool _isInitialized = false;
    bool _isGameOver = false;

    ENGINE_FIELDS(LevelStartup, allPreconditionsCompleted, gameLaunched, autoCaster, levelViewLinksProvider,
                  waveLauncher, gameResultView, matchLogger, giveUpRequestEventChannel, unitLootProvider,
                  experienceController, waveView, enemiesCollection, startupPreconditions)
};

}  // namespace flow
