/*
 * Runs a stage as nested routines: one walks the queue of waves, one plays a single wave through
 * its waits, and the sub-waves spawn in routines of their own beside them. Kills flow back from
 * the enemy holder into the record of the wave that sent the enemy, and enough of them raise a
 * flag that the waits poll. The stop flag and the skip flag are shared by all of these. Waves must
 * be handed over before launching, since the playing routine requires them.
 */
#include "Game/Battlefield/Waves/WaveLauncher.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Game/Battlefield/CoreExperience/ExperienceController.h"
#include "Game/Battlefield/GameUnits/Components/SpawnEffectLauncher.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/Waves/WaveSpawner.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Tutorial/Scenario/ScenarioBase.h"
#include "Game/Tutorial/Scenario/ScenarioService.h"

namespace battlefield {

ENGINE_REGISTER(WaveLauncherConfig)
ENGINE_REGISTER(WaveLauncher)

namespace {

// Does nothing for a wave without a scenario, or when the service finds none under its id.
void LaunchScenario(const WaveConfig& wave) {
    if (!wave.scenarioConfig) {
        return;
    }
    if (const auto scenario =
            tutorial::ScenarioService::Instance().Scenarios().ValueOr(wave.scenarioConfig->scenarioId)) {
        scenario->Launch(wave.scenarioConfig);
    }
}

}  // namespace

void WaveLauncher::WhenCreated() {
    enemyHolder->EnemyDeadAction.Subscribe(
        this, [this](engine::Ref<Enemy> enemy) { engine::Guarded([&] { OnEnemyDead(enemy); }); });
}

void WaveLauncher::Initialize(std::vector<engine::Ref<WaveConfig>> waveConfigs,
                              const boot::DifficultySettings& difficultySettings) {
    // Waves that share a number keep the order in which they were given. The queue has to be
    // filled before the list is moved away below.
    std::ranges::stable_sort(waveConfigs, {},
                             [](const engine::Ref<WaveConfig>& wave) { return wave->waveNumber; });
    _queue.assign(waveConfigs.begin(), waveConfigs.end());
    _waveConfigs = std::move(waveConfigs);
    enemyHolder->SetDifficultySettings(difficultySettings);
    WaveLauncherInitializedAction.Raise();
}

void WaveLauncher::Launch() {
    _isStopped = false;
    Start(PlayWaves());
}

void WaveLauncher::Stop() {
    // Cancelling the routines does not break off a loop that is running in the current call. The
    // spawn callbacks check this flag before each enemy, so they end too.
    _isStopped = true;
    StopAllRoutines();
}

void WaveLauncher::StopAndKillAll() {
    Stop();
    enemyHolder->KillAll();
}

void WaveLauncher::Debug_LaunchNextWave() {
    // Takes the interrupted wave off the queue, so that launching begins with the one behind it.
    // Throws if the queue is already empty.
    CompleteWave();
    Launch();
}

int WaveLauncher::WavesCount() const {
    return _waveConfigs ? engine::Count(*_waveConfigs) : 0;
}

bool WaveLauncher::IsAnyEnemiesOnScene() const {
    return enemyHolder->EnemiesOnScene() > 0;
}

const WaveData* WaveLauncher::TryGetWaveData(int waveNumber) const {
    return _waveData.Find(waveNumber);
}

float WaveLauncher::GetWaveProgress(int waveNumber) const {
    const WaveData* waveData = TryGetWaveData(waveNumber);
    return waveData ? waveData->GetWaveProgress() : 0;
}

engine::Routine WaveLauncher::PlayWaves() {
    engine::Require(_waveConfigs, "_waveConfigs");
    while (!_queue.empty() && !_isStopped) {
        // The wave stays at the head while it plays, and is removed by its own completion at the
        // end of the routine.
        co_await PlayWave(_queue.front());
    }
    // Matters when the queue was empty from the outset, as after the last wave was completed by
    // the debug call: the loop is skipped, yet enemies may still be alive.
    co_await engine::While([&] { return IsAnyEnemiesOnScene(); });
    if (!_isStopped) {
        AllWavesCompleteAction.Raise();
    }
}

engine::Routine WaveLauncher::PlayWave(engine::Ref<WaveConfig> wave) {
    StartWave(wave);
    // The opening delay is a respite for a player who is still fighting. On an empty field the
    // wave spawns at once.
    if (IsAnyEnemiesOnScene()) {
        _waveTimerStatus = WaveTimerStatus::DelayStart;
        co_await WaveTimerWait(wave->delayStart, "Delay Start", waveLauncherConfig->canSkipDelayStart);
    }

    // A request made during the wave before is still set up to here, and can cut the opening
    // delay. Clearing it makes the waits below depend on this wave's kills.
    _forceSkipWait = false;
    LaunchScenario(*wave);
    LaunchSubWaves(_waveData.At(_currentWaveNumber));
    _waveTimerStatus = WaveTimerStatus::Spawning;
    co_await WaveTimerWait(wave->SpawnDuration(), "Spawning Duration",
                           waveLauncherConfig->canSkipDelaySpawning);

    _waveTimerStatus = WaveTimerStatus::DelayEnd;
    co_await WaveTimerWait(wave->delayEnd, "Delay End", waveLauncherConfig->canSkipDelayEnd);

    _waveTimerStatus = WaveTimerStatus::AfterDelayEnd;
    // Other waves complete with enemies still alive and overlap the next one; the last has to wait
    // for an empty field.
    if (IsLastWave()) {
        co_await engine::While([&] { return IsAnyEnemiesOnScene(); });
    }
    CompleteWave();
}

// Adds up frame times until the wait is over; a wait of 0 returns at once. When cut short, it
// books the rest as skipped so that progress still covers the whole wait: leaving a 10 second wait
// after 4 books 6. The last wave is never cut short.
engine::Routine WaveLauncher::WaveTimerWait(float waitFor, std::string source, bool canForceSkip) {
    for (float timer = 0; timer < waitFor;) {
        WaveData& waveData = _waveData.At(_currentWaveNumber);
        if (canForceSkip && _forceSkipWait && !IsLastWave()) {
            common::Logger::LogDebug(this, "ForceSkipWait: " + source);
            waveData.AddSkippedWaveTime(waitFor - timer);
            co_return;
        }
        timer += engine::Time::Delta();
        waveData.AddWaveTimer(engine::Time::Delta());
        co_await engine::NextFrame{};
    }
}

void WaveLauncher::StartWave(engine::Ref<WaveConfig> wave) {
    _currentWaveConfig = wave;
    // Keys count up from 1, while enemies carry the number from their config. Kills find their
    // record only as long as the configs are numbered 1, 2, 3 and so on. The record is added
    // before the event, so listeners can look it up.
    _waveData.Add(++_currentWaveNumber, WaveData(wave));
    WaveStartAction.Raise(_currentWaveNumber, wave->waveType);
    _waveTimerStatus = WaveTimerStatus::WaveStartedAction;
    common::Logger::LogDebug(
        this, engine::Format("Wave started N:{0}  WaveType:{1}", _currentWaveNumber, wave->waveType));
}

void WaveLauncher::CompleteWave() {
    if (_queue.empty()) {
        throw engine::InvalidOperationError("No wave is left.");
    }
    // The queue and the count change before the event, so listeners see the wave as done. The
    // status changes only after it.
    _queue.pop_front();
    ++_completedWavesCount;
    WaveCompleteAction.Raise(_completedWavesCount,
                             _currentWaveConfig ? _currentWaveConfig->waveType : WaveType::Common);
    _waveTimerStatus = WaveTimerStatus::WaveCompletedAction;
}

void WaveLauncher::LaunchSubWaves(const WaveData& waveData) {
    // Worked out once, so all enemies of the wave carry the same experience.
    const float experience = experienceController->CalculateEnemyExperience(waveData);
    const int waveNumber = waveData.WaveConfig->waveNumber;
    for (const EnemySubWave& subWave : waveData.WaveConfig->subWaves) {
        // The callback outlives this call, so it captures copies, the sub-wave among them. It
        // ignores the variant it is passed, because spawning reads it from that copy.
        const auto spawn = [=, this](EnemyVariant, int count) {
            for (int i = 0; i < count && !_isStopped; ++i) {
                SpawnEnemy(subWave, waveNumber, experience);
            }
        };
        if (!_isStopped) {
            Start(waveSpawner->SpawnSubWave(subWave, spawn));
        }
    }
}

// The holder may yield no enemy, which is then passed over. Experience and wave number are set
// before the fight begins, so that a death is credited correctly.
void WaveLauncher::SpawnEnemy(const SubWave& subWave, int waveNumber, float experience) {
    if (const engine::Ref<Enemy> enemy =
            enemyHolder->Spawn(subWave.GetEnemyVariant(), subWave.GetCustomHealth(), subWave.tag)) {
        enemy->SetExperience(experience);
        enemy->SetWaveNum(waveNumber);
        enemy->GoToFight();
        enemy->SpawnEffectLauncher()->LaunchEffects(SpawnPlaceType::Forest);
    }
}

void WaveLauncher::OnEnemyDead(engine::Ref<Enemy> enemy) {
    // The kill goes to the wave the enemy came from, which may be an earlier one. The skip below
    // looks at the current wave alone.
    if (WaveData* itsWave = _waveData.Find(enemy->WaveNumber())) {
        itsWave->AddKilledEnemy();
    }
    const WaveData* current = TryGetWaveData(_currentWaveNumber);
    if (!waveLauncherConfig->enableForceSkip || !current) {
        return;
    }
    const float killedShare =
        static_cast<float>(current->KilledEnemyCount) / static_cast<float>(current->TotalEnemyCount);
    // With 80 percent set, the eighth kill of 10 is enough. The request is only noted here; a wait
    // that may not be skipped ignores it, and the next one that may be ends at once.
    if (killedShare >= static_cast<float>(waveLauncherConfig->skipWaveKillsPercents) / 100) {
        common::Logger::LogDebug(this, "ForceSkip Request");
        _forceSkipWait = true;
    }
}

}  // namespace battlefield
