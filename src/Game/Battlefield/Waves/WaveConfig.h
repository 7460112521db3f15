#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Enum.h"
#include "Game/Battlefield/Waves/SubWave.h"

namespace tutorial {
class ScenarioConfig;
}  // namespace tutorial

namespace battlefield {

enum class WaveType { Common = 0, Elite = 1, Boss = 2 };
ENGINE_ENUM(WaveType, Common, Elite, Boss)

/// One wave: a delay, the sub-waves that spawn side by side, and another delay. Times are in game seconds.
class WaveConfig final : public engine::Asset {
public:
    float SpawnDuration() const;
    float TotalDuration() const { return delayStart + SpawnDuration() + delayEnd; }

    /// With the units that slimes split into.
    int EnemiesCount() const;

    /// Each variant once, in the order they first appear.
    std::vector<EnemyVariant> GetEnemies() const;
    /// Appends those that the list lacks.
    void AddEnemiesTo(std::vector<EnemyVariant>& variants) const;

    void Editor_Setup(int number, std::vector<EnemySubWave> waves, WaveType type, float waveDelayStart,
                      float waveDelayEnd);
    void Editor_SetScenarioConfig(engine::Ref<tutorial::ScenarioConfig> config) { scenarioConfig = config; }

    int waveNumber = 0;  // a stage's waves are numbered from 1, without gaps
    std::vector<EnemySubWave> subWaves;
    float delayStart = 0;
    float delayEnd = 0;
    WaveType waveType = WaveType::Common;
    engine::OptionalRef<tutorial::ScenarioConfig> scenarioConfig;  // launched when the spawning begins

    ENGINE_FIELDS(WaveConfig, waveNumber, subWaves, delayStart, delayEnd, waveType, scenarioConfig)
};

}  // namespace battlefield
