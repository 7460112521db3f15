#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Waves/WaveData.h"
#include "Game/Boot/Levels/DifficultySettings.h"

namespace battlefield {

class Enemy;
class EnemyHolder;
class ExperienceController;
class WaveSpawner;

/// Which waits of a wave end early once enough of its enemies are dead.
class WaveLauncherConfig final : public engine::Asset {
public:
    bool enableForceSkip = false;
    int skipWaveKillsPercents = 0;
    bool canSkipDelayStart = true;
    bool canSkipDelayEnd = true;
    bool canSkipDelaySpawning = false;

    ENGINE_FIELDS(WaveLauncherConfig, enableForceSkip, skipWaveKillsPercents, canSkipDelayStart,
                  canSkipDelayEnd, canSkipDelaySpawning)
};

enum class WaveTimerStatus {
    None,
    DelayStart,
    Spawning,
    DelayEnd,
    AfterDelayEnd,
    WaveCompletedAction,
    WaveStartedAction
};

/// Plays the waves of a stage one after another, on game time. Call `Initialize` once, then `Launch`.
class WaveLauncher final : public engine::Component {
public:
    void Initialize(std::vector<engine::Ref<WaveConfig>> waveConfigs,
                    const boot::DifficultySettings& difficultySettings);
    void Launch();

    /// Ends the waits and the spawning; the enemies on the field stay.
    void Stop();
    void StopAndKillAll();

    /// Reports the wave at the head of the queue complete and starts the next. Call it while stopped.
    void Debug_LaunchNextWave();

    int WavesCount() const;
    int CompletedWavesCount() const { return _completedWavesCount; }
    /// 0 before the first wave.
    int CurrentWaveNumber() const { return _currentWaveNumber; }
    engine::Ref<WaveConfig> CurrentWaveConfig() const { return _currentWaveConfig; }
    WaveTimerStatus Status() const { return _waveTimerStatus; }
    bool IsWavesStarted() const { return _currentWaveNumber > 0; }
    bool IsLastWave() const { return _currentWaveNumber >= WavesCount(); }
    bool IsAnyEnemiesOnScene() const;

    /// Null for a wave that has not started.
    const WaveData* TryGetWaveData(int waveNumber) const;
    float GetWaveProgress(int waveNumber) const;

    engine::Event<> WaveLauncherInitializedAction;
    /// The last wave is over and no enemy is left.
    engine::Event<> AllWavesCompleteAction;
    /// With the wave's number.
    engine::Event<int, WaveType> WaveStartAction;
    /// With the count of completed waves.
    engine::Event<int, WaveType> WaveCompleteAction;

private:
    void WhenCreated() override;

    engine::Routine PlayWaves();
    engine::Routine PlayWave(engine::Ref<WaveConfig> wave);
    engine::Routine WaveTimerWait(float waitFor, std::string source, bool canForceSkip);
    void StartWave(engine::Ref<WaveConfig> wave);
    void CompleteWave();
    void LaunchSubWaves(const WaveData& waveData);
    void SpawnEnemy(const SubWave& subWave, int waveNumber, float experience);
    void OnEnemyDead(engine::Ref<Enemy> enemy);

    engine::Ref<WaveSpawner> waveSpawner;
    engine::Ref<EnemyHolder> enemyHolder;
    engine::Ref<ExperienceController> experienceController;
    engine::Ref<WaveLauncherConfig> waveLauncherConfig;

    std::optional<std::vector<engine::Ref<WaveConfig>>> _waveConfigs;
    std::deque<engine::Ref<WaveConfig>> _queue;   // a wave leaves it when it is complete
    engine::OrderedMap<int, WaveData> _waveData;  // by wave number
    engine::Ref<WaveConfig> _currentWaveConfig;
    WaveTimerStatus _waveTimerStatus = WaveTimerStatus::None;
    int _currentWaveNumber = 0;
    int _completedWavesCount = 0;
    bool _isStopped = false;
    bool _forceSkipWait = false;

    ENGINE_FIELDS(WaveLauncher, waveSpawner, enemyHolder, experienceController, waveLauncherConfig)
};

}  // namespace battlefield
