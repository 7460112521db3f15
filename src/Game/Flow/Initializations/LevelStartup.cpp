/*
 * Joins the start-up steps, the waves, the scenario and the result of a match. Two routines run
 * side by side: `SetupPreconditions` works through the steps, while `LaunchGame` waits for them to
 * be complete, then prepares the match and starts a scenario or the waves. Afterwards events drive
 * it: either ending passes the shared `_isGameOver` flag, goes through `CompleteStageRoutine` to
 * be stored and saved, and then opens the result view. `Initialize` sets `_stage`, which the later
 * methods use unchecked, so it has to run before any of them.
 */
#include "Game/Flow/Initializations/LevelStartup.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Game/Battlefield/CoreExperience/ExperienceController.h"
#include "Game/Battlefield/GameUnits/EnemyConfig.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Battlefield/LevelViews/LevelViewLinksProvider.h"
#include "Game/Battlefield/Loot/LootCounter.h"
#include "Game/Battlefield/Loot/UnitLootProvider.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Boot/Audio/AudioController.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/GameState.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Common/LoggerSystem/Events/ProgressEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Common/LoggerSystem/Match/MatchLogger.h"
#include "Game/Flow/Initializations/GiveUpRequestEventChannel.h"
#include "Game/Flow/Initializations/MatchResultEventChanel.h"
#include "Game/Flow/Initializations/StartupPrecondition.h"
#include "Game/Flow/Results/GameResultView.h"
#include "Game/Flow/UIScripts/WaveView.h"
#include "Game/Tutorial/Scenario/ScenarioConfig.h"
#include "Game/Tutorial/Scenario/ScenarioService.h"

namespace flow {

using battlefield::GameOverReason;
using battlefield::MatchDataProvider;
using boot::AudioController;
using boot::CurrencyType;
using boot::GameDataService;
using boot::MatchResult;
using common::Logger;
using common::TutorialEvent;

namespace {

int Collected(CurrencyType currency) {
    return boot::CoreGameContext::Instance()->LootCounter()->CollectedLoot().ValueOr(currency);
}

// Silent outside tutorial stages. A step is either a wave number or one of the keys of
// `TutorialEvent`.
void ReportTutorialStep(const boot::StageConfig& stage, int step) {
    if (stage.isTutorial) {
        Logger::Send(TutorialEvent(engine::Time::UtcNowMs(), step));
    }
}

// With a maximum of 10, a health of 10 is Excellent, 5 to 9 is Good, and 4 or less is Complete.
boot::StageProgress Grade(const battlefield::Health& castle) {
    if (castle.CurrentHealth() >= castle.MaxHealth()) {
        return boot::StageProgress::Excellent;
    }
    return castle.CurrentHealth() >= castle.MaxHealth() / 2 ? boot::StageProgress::Good
                                                            : boot::StageProgress::Complete;
}

// Both numbers are cast first, since integer division would turn 3 of 4 into 0 instead of 0.75.
float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

// A give-up sounds like a defeat. Without an audio controller the match ends silently.
void PlayResultSound(MatchResult matchResult) {
    if (AudioController::IsExist()) {
        AudioController::Instance()->BackgroundAudioPlayer().Stop();
        AudioController::Instance()->UIAudioPlayer().Play(
            matchResult == MatchResult::Win ? boot::UIAudioEvent::WinGame : boot::UIAudioEvent::LoseGame);
    }
}

}  // namespace

ENGINE_REGISTER(LevelStartup)

void LevelStartup::WhenCreated() {
    waveLauncher->WaveStartAction.Subscribe(this, &LevelStartup::OnWaveStartAction);
    waveLauncher->WaveCompleteAction.Subscribe(this, &LevelStartup::OnWaveCompleteAction);
    waveLauncher->AllWavesCompleteAction.Subscribe(this, &LevelStartup::OnAllWavesCompleteAction);
    _gameOverConditions->GameOverConditionCompleted.Subscribe(this, &LevelStartup::OnGameOverAction);
    // Started after the subscriptions, so that no event raised during the steps is missed.
    Start(SetupPreconditions());
}

// Sets the steps up one at a time in list order, so a step can build on those before it. The end
// of a step's `Setup` need not mean that it is complete: `_isInitialized` tells the first, while
// `LaunchGame` waits for the second.
engine::Routine LevelStartup::SetupPreconditions() {
    for (const engine::Ref<StartupPrecondition>& step : startupPreconditions) {
        co_await step->Setup();
    }
    _isInitialized = true;
    allPreconditionsCompleted.Raise();
}

engine::Routine LevelStartup::LaunchGame() {
    // An empty list of steps passes at once.
    co_await engine::Until([this] {
        return std::ranges::all_of(startupPreconditions, [](const auto& step) { return step->IsComplete(); });
    });
    // Has to finish before the lines below, which read `_stage` and launch the prepared waves.
    co_await Initialize();
    if (AudioController::IsExist()) {
        AudioController::Instance()->ApplyCoreAudioSettings();
    }
    RecordMatchStart();
    // With a scenario the waves stay back until `OnScenarioComplete` launches them. The auto
    // caster is enabled in both cases.
    if (!TryLaunchScenario()) {
        waveLauncher->Launch();
    }
    autoCaster->Enable();
    gameLaunched.Raise();
}

engine::Routine LevelStartup::Initialize() {
    // A copy, which stays valid while the towers are awaited.
    const battlefield::MatchStartupData match = MatchDataProvider::CurrentMatch();
    _stage = match.StageConfig;
    for (const battlefield::DeckSpell& spell : match.Spells) {
        co_await autoCaster->AddSpellTower(spell);
    }
    waveLauncher->Initialize(_stage->waves, _stage->difficultySettings);
    // The loot provider gets the number of sub-waves that can drop loot. If there are none, it is
    // left uninitialised.
    if (const int count = CountLootableSubWaves(); count > 0) {
        unitLootProvider->Initialize(count, match.LevelLoot);
    }
    // From here on a fallen castle or a give-up can end the match, through `OnGameOverAction`.
    _gameOverConditions->AddCastleDestroyedCondition(CastleHealth());
    _gameOverConditions->AddGiveUpCondition(giveUpRequestEventChannel);
}

// Counts sub-waves, not enemies: a sub-wave of 20 lootable enemies adds 1.
int LevelStartup::CountLootableSubWaves() const {
    int count = 0;
    for (const engine::Ref<battlefield::WaveConfig>& wave : _stage->waves) {
        for (const battlefield::EnemySubWave& subWave : wave->subWaves) {
            const auto enemy = enemiesCollection->GetEnemyConfig(subWave.enemyVariant);
            // The condition adds 1 or 0. The null test comes first, so a variant without a config
            // counts as not lootable.
            count += enemy && enemy->isLootable;
        }
    }
    return count;
}

void LevelStartup::RecordMatchStart() {
    const GameDataService& data = GameDataService::Instance();
    matchLogger->StartLogRecording();
    data.PlayerStatistics().AddStageTries(_stage->stageId);
    data.Player().SetPreviousStageId(_stage->stageId);
    // Both saves are started but not awaited, so storing the try does not hold up the launch.
    Start(data.PlayerStatistics().ApplyChanges());
    Start(data.Player().ApplyChanges());
    matchLogger->LogMatchStart(MatchDataProvider::CurrentMatch());
    ReportTutorialStep(*_stage, TutorialEvent::StartedStepKey);
}

// Returns true only if a scenario was launched; on false the caller has to launch the waves. An
// unknown scenario id therefore costs the player the scenario but not the match.
bool LevelStartup::TryLaunchScenario() {
    const engine::Ref<tutorial::ScenarioConfig> config = _stage->startScenario;
    if (!config) {
        return false;
    }
    _currentScenario = tutorial::ScenarioService::Instance().Scenarios().ValueOr(config->scenarioId);
    if (!_currentScenario) {
        Logger::LogError(this,
                         engine::Format("Failed to get scenario by id: {0}. Skip.", config->scenarioId));
        return false;
    }
    // Subscribed before the launch, so that even a scenario which completes at once is heard.
    _currentScenario->OnComplete.Subscribe(this, &LevelStartup::OnScenarioComplete);
    _currentScenario->Launch(config);
    return true;
}

void LevelStartup::OnScenarioComplete() {
    // The same host plays the scenarios of single waves too.
    _currentScenario->OnComplete.Unsubscribe(this);
    waveLauncher->Launch();
}

void LevelStartup::OnWaveStartAction(int waveNumber, battlefield::WaveType waveType) {
    ReportTutorialStep(*_stage, waveNumber);
    Logger::LogDebug(this, fmt::format("OnWaveStartAction: {}", waveNumber));
    waveView->NewWaveUpdate(waveType);
}

void LevelStartup::OnWaveCompleteAction(int waveNumber, battlefield::WaveType) {
    Logger::LogDebug(this, fmt::format("OnWaveCompleteAction: {}", waveNumber));
    boot::PlayerStatisticsModel& statistics = GameDataService::Instance().PlayerStatistics();
    statistics.SetWavesCompleteCount(_stage->stageId, waveNumber);
    // Progress is saved after each completed wave, not only at the end of the match, and play goes
    // on meanwhile.
    Start(statistics.ApplyChanges());
}

void LevelStartup::OnAllWavesCompleteAction() {
    Logger::LogDebug(this, "OnAllWavesCompleteAction");
    OnAllWavesComplete(/*isForce=*/false);
}

void LevelStartup::OnAllWavesComplete(bool isForce) {
    // `std::exchange` sets the flag and returns its old value, so only the first ending gets in.
    // `OnGameOverAction` uses the same flag: a castle that falls after the win changes nothing.
    if (!std::exchange(_isGameOver, true)) {
        Logger::LogDebug(this, "OnAllWavesComplete");
        Start(CompleteAllWavesRoutine(MatchResult::Win, isForce));
    }
}

void LevelStartup::OnGameOverAction(GameOverReason reason) {
    if (!std::exchange(_isGameOver, true)) {
        Logger::LogDebug(this, engine::Format("OnGameOverAction: {0}", reason));
        Start(OnGameOverActionRoutine(reason));
    }
}

engine::Routine LevelStartup::CompleteAllWavesRoutine(MatchResult matchResult, bool isForce) {
    Logger::LogDebug(this, "CompleteAllWavesRoutine");
    co_await CompleteStageRoutine(matchResult, isForce);
    // A win shows the upper end of `bestThanPlayers`; a defeat gets a value between the two ends.
    co_await gameResultView->ShowWinState(waveLauncher->WavesCount(), _stage->bestThanPlayers.y,
                                          Collected(CurrencyType::Soft), Collected(CurrencyType::Hard));
}

engine::Routine LevelStartup::OnGameOverActionRoutine(GameOverReason reason) {
    Logger::LogDebug(this, "OnGameOverActionRoutine");
    // The fight is halted before the first wait, so that it does not go on while the result is
    // being saved.
    waveLauncher->Stop();
    autoCaster->Disable();
    // Any reason other than a give-up is stored as a defeat.
    co_await CompleteStageRoutine(reason == GameOverReason::GiveUp ? MatchResult::GiveUp : MatchResult::Lose,
                                  /*isForce=*/false);

    const int wavesComplete = waveLauncher->CompletedWavesCount();
    const int totalWaves = waveLauncher->WavesCount();
    // The larger of the two, so the best result on screen is never below what this match reached.
    const int bestResult = std::max(
        GameDataService::Instance().PlayerStatistics().GetStageStatistics(_stage->stageId).MaxWavesComplete,
        wavesComplete);
    const auto [least, most] = _stage->bestThanPlayers;
    // Places the progress between the two ends. With ends of 20 and 80 and 5 of 10 waves
    // completed, the progress is 0.5 and the percentage 20 + 60 * 0.5 = 50. The cap at 1 keeps the
    // percentage from passing the upper end.
    const float progress = std::min(CalculateWavesProgress(totalWaves, wavesComplete, false), 1.f);
    const int percent =
        engine::RoundToInt(static_cast<float>(least) + static_cast<float>(most - least) * progress);
    co_await gameResultView->ShowLoseState(wavesComplete, totalWaves, bestResult, percent,
                                           Collected(CurrencyType::Soft), Collected(CurrencyType::Hard),
                                           reason);
}

engine::Routine LevelStartup::CompleteStageRoutine(MatchResult matchResult, bool isForce) {
    // Whatever fails here, what has been stored by then is saved and the player gets a way out.
    engine::Guarded([&] {
        boot::CoreGameContext::Instance()->GameState().TimeScaleStateHolder.ResetToDefault();
        // Stored before `FinishMatch` announces the result, so listeners find it already in the
        // player's progress.
        StoreResult(matchResult, isForce);
        FinishMatch(matchResult);
    });
    if (AudioController::IsExist()) {
        AudioController::Instance()->ClearCoreAudioSettings();
    }
    const GameDataService& data = GameDataService::Instance();
    // The steps above change the models, and these calls save them. Each is awaited, so the result
    // view opens after the last one.
    co_await data.PlayerProgress().ApplyChanges();
    co_await data.Player().ApplyChanges();
    co_await data.PlayerStatistics().ApplyChanges();
    co_await data.StageProgressModel().ApplyChanges();
}

void LevelStartup::StoreResult(MatchResult matchResult, bool isForce) const {
    const boot::StageConfig& stage = *MatchDataProvider::CurrentMatch().StageConfig;
    const int completed = waveLauncher->CompletedWavesCount();
    const int total = waveLauncher->WavesCount();
    // The progress factor of a forced win is 1 whatever the wave count, while a defeat after 3 of
    // 12 waves gives 0.25.
    GameDataService::Instance().PlayerProgress().SetMatchResult(battlefield::MatchProgressResultData{
        .MatchType = boot::MatchType::Pve,
        .MatchResult = matchResult,
        .SkipDoubleReward = stage.skipDoubleReward,
        .CoreLevel = experienceController->CurrentLevel(),
        .ProgressFactor =
            isForce ? 1 : CalculateWavesProgress(total, completed, matchResult == MatchResult::Win),
        .StageNumber = stage.stageNumber,
        .WaveNumber = completed,
        .TotalWaves = total,
        .GoldCollected = Collected(CurrencyType::Soft),
        .GemsCollected = Collected(CurrencyType::Hard)});
}

void LevelStartup::FinishMatch(MatchResult matchResult) {
    if (_currentScenario) {
        _currentScenario->Cancel();
    }
    // Read before `StoreWin` overwrites it, since the log needs the grade from before this match.
    const auto previousGrade =
        GameDataService::Instance().StageProgressModel().GetStageProgress(_stage->stageNumber);
    // Only a win is graded. For other results `StoreWin` does not run, and the stage's stored
    // grade stays as it was.
    const auto grade = matchResult == MatchResult::Win ? std::optional(StoreWin()) : std::nullopt;
    PlayResultSound(matchResult);
    // A castle with 45 of 60 health left gives 75.
    const int healthPercent =
        engine::RoundToInt(Share(CastleHealth().CurrentHealth(), CastleHealth().MaxHealth()) * 100);
    matchLogger->LogMatchFinish(matchResult, waveLauncher->CurrentWaveNumber(), healthPercent, grade,
                                previousGrade);
    // The match is marked as over before the result is fired, so listeners already see it in that
    // state.
    MatchDataProvider::Instance().SetMatchOvered();
    boot::CoreGameContext::Instance()->MatchResultEventChanel()->FireMatchResult(matchResult);
    // Stopped last, after the finish has been logged and the listeners have been told.
    matchLogger->StopLogRecording();
}

// Changes the models only; `CompleteStageRoutine` saves them later. Stage progress goes by
// `stageNumber`, but the statistics go by `stageId`, so the two must not be swapped.
boot::StageProgress LevelStartup::StoreWin() const {
    const GameDataService& data = GameDataService::Instance();
    const boot::StageProgress grade = Grade(CastleHealth());
    data.Player().MarkStageAsComplete(_stage->stageNumber);
    data.StageProgressModel().SetStageProgress(_stage->stageNumber, grade);
    ReportTutorialStep(*_stage, TutorialEvent::CompletedStepKey);
    if (_stage->isTutorial) {
        data.Player().MarkTutorialAsComplete(true);
    }
    data.PlayerStatistics().CompleteStage(_stage->stageId, waveLauncher->WavesCount());
    return grade;
}

// A won match with every wave completed gives exactly 1. Otherwise it is the plain share: 3 of 12
// gives 0.25. The test for zero completed waves also avoids dividing zero by zero in a stage
// without waves.
float LevelStartup::CalculateWavesProgress(int totalWaves, int completedWavesCount, bool successMatch) {
    if (successMatch && completedWavesCount >= totalWaves) {
        return 1;
    }
    return completedWavesCount == 0 ? 0 : Share(completedWavesCount, totalWaves);
}

// A win goes straight to `OnAllWavesComplete`. Any other result only empties the castle's health
// and leaves the ending to the castle condition, so asking for a give-up also ends as a fallen
// castle.
engine::Routine LevelStartup::ForceResult(MatchResult matchResult) {
    if (matchResult == MatchResult::Win) {
        experienceController->ForceComplete();
        waveLauncher->StopAndKillAll();
        OnAllWavesComplete(/*isForce=*/true);
    } else {
        // An exact hit, which no resistance of the castle can soften.
        CastleHealth().ApplyCumulativeDamage(CastleHealth().CurrentHealth());
    }
    co_return;
}

engine::Routine LevelStartup::Debug_ForceCompleteWave() {
    // Clears the field first, so the next wave does not join the enemies of the current one.
    waveLauncher->StopAndKillAll();
    waveLauncher->Debug_LaunchNextWave();
    co_return;
}

// Looked up anew on each call and dereferenced unchecked, so the level view has to be linked
// before `Initialize` asks for the castle.
battlefield::Health& LevelStartup::CastleHealth() const {
    return *levelViewLinksProvider->LevelViewLinks()->CastleHealth();
}

}  // namespace flow
