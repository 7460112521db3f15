// What a level of a match takes, and how a wave pays it out.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Battlefield/Waves/WaveData.h"

namespace battlefield {

/// A wave is worth one level, partly for its time and partly for its kills.
class LevelExperienceSettings final : public engine::Asset {
public:
    float TimeExperiencePercents() const { return timeKillExperiencePercents; }
    float KillExperiencePercents() const { return 100 - timeKillExperiencePercents; }

    float progressCapacity = 100;  // the experience of one level
    float timeKillExperiencePercents = 50;

    ENGINE_FIELDS(LevelExperienceSettings, progressCapacity, timeKillExperiencePercents)
};

class TimerExperienceCalculator {
public:
    /// What the whole time of one wave pays.
    static float Calculate(const LevelExperienceSettings& settings);
};

class EnemyExperienceCalculator {
public:
    /// What one enemy pays. The kills also make up for the time that the wave has skipped so far.
    static float Calculate(const LevelExperienceSettings& settings, const WaveData& waveData);
};

}  // namespace battlefield
