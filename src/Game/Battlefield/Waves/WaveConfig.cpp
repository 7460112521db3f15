/*
 * Derives a wave's length, head count and enemy list from its sub-waves, walking them anew on each
 * call, so edits to the sub-waves show at once.
 */
#include "Game/Battlefield/Waves/WaveConfig.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Tutorial/Scenario/ScenarioConfig.h"

namespace battlefield {

ENGINE_REGISTER(WaveConfig)

float WaveConfig::SpawnDuration() const {
    float duration = 0;
    for (const EnemySubWave& subWave : subWaves) {
        // Sub-waves overlap, so the latest end counts and not the sum: ends at 10 and 25 seconds
        // give 25. No sub-waves give 0.
        duration = std::max(duration, subWave.endTimeSeconds);
    }
    return duration;
}

int WaveConfig::EnemiesCount() const {
    int count = 0;
    for (const EnemySubWave& subWave : subWaves) {
        count += subWave.GetCount();
    }
    return count;
}

std::vector<EnemyVariant> WaveConfig::GetEnemies() const {
    std::vector<EnemyVariant> variants;
    AddEnemiesTo(variants);
    return variants;
}

void WaveConfig::AddEnemiesTo(std::vector<EnemyVariant>& variants) const {
    for (const EnemySubWave& subWave : subWaves) {
        // What the caller already put in the list counts as present, so calling this for several
        // waves in turn gathers their variants without repeats.
        if (!engine::Contains(variants, subWave.enemyVariant)) {
            variants.push_back(subWave.enemyVariant);
        }
    }
}

void WaveConfig::Editor_Setup(int number, std::vector<EnemySubWave> waves, WaveType type,
                              float waveDelayStart, float waveDelayEnd) {
    waveNumber = number;
    subWaves = std::move(waves);
    waveType = type;
    delayStart = waveDelayStart;
    delayEnd = waveDelayEnd;
}

}  // namespace battlefield
