#pragma once

#include "Game/Battlefield/Waves/WaveConfig.h"

namespace battlefield {

/// The time and the kills of a wave that has started.
struct WaveData {
    explicit WaveData(engine::Ref<battlefield::WaveConfig> config)
        : WaveConfig(config), TotalEnemyCount(config->EnemiesCount()) {}

    void AddKilledEnemy() { ++KilledEnemyCount; }
    void AddWaveTimer(float seconds) { WaveTimer += seconds; }
    void AddSkippedWaveTime(float seconds) { SkippedTime += seconds; }

    float GetWaveProgress() const { return ShareOfDuration(SkippedTime + WaveTimer); }

    /// 0 for a wave that takes no time.
    float ShareOfDuration(float seconds) const {
        const float duration = WaveConfig->TotalDuration();
        return duration > 0 ? seconds / duration : 0;
    }

    engine::Ref<battlefield::WaveConfig> WaveConfig;
    int TotalEnemyCount;
    int KilledEnemyCount = 0;
    float WaveTimer = 0;    // seconds of its waits that have run
    float SkippedTime = 0;  // seconds of its waits that were cut short
};

}  // namespace battlefield
