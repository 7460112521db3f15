/*
 * Works out a wave's pay from the settings: one share of the level's capacity for its time, the
 * other spread evenly over its enemies.
 */
#include "Game/Battlefield/CoreExperience/LevelExperienceSettings.h"

#include "Engine/Assets/Register.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace battlefield {

ENGINE_REGISTER(LevelExperienceSettings)

float TimerExperienceCalculator::Calculate(const LevelExperienceSettings& settings) {
    return common::MathHelpers::CalculatePercentsValue(settings.progressCapacity,
                                                       settings.TimeExperiencePercents());
}

float EnemyExperienceCalculator::Calculate(const LevelExperienceSettings& settings,
                                           const WaveData& waveData) {
    // Guards the division by the enemy count below.
    if (waveData.TotalEnemyCount <= 0) {
        return 0;
    }
    // With capacity 100, a 50 percent time share, 0.2 of the duration skipped and 10 enemies, each
    // pays (10 + 50) / 10 = 6.
    const float forSkippedTime =
        waveData.ShareOfDuration(waveData.SkippedTime) * TimerExperienceCalculator::Calculate(settings);
    const float forKills = settings.progressCapacity * settings.KillExperiencePercents() / 100;
    return (forSkippedTime + forKills) / static_cast<float>(waveData.TotalEnemyCount);
}

}  // namespace battlefield
