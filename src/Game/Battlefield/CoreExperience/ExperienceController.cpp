/*
 * Adds each gain to the current level's experience, turns a full bar into a level, and updates the
 * progress bar before raising the event.
 */
#include "Game/Battlefield/CoreExperience/ExperienceController.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"

namespace battlefield {

ENGINE_REGISTER(ExperienceController)

void ExperienceController::CalculateExperience(float newExperience, ExperienceChangeReason reason) {
    const float capacity = settings->progressCapacity;
    // Gains at the last level are dropped and the bar stays full. This also holds while the wave
    // count is 0.
    if (IsLastLevel()) {
        progressBar->SetProgress(capacity, ExperienceChangeReason::Full, false);
        return;
    }

    _currentExperience += newExperience;
    const bool isFull = _currentExperience >= capacity;
    if (isFull) {
        ++_currentLevel;
        // The surplus carries over: at 90 of 100, a gain of 25 leaves 15. Entering the last level
        // pins the bar at capacity instead.
        _currentExperience = IsLastLevel() ? capacity : _currentExperience - capacity;
    }
    const bool isLevelUp = isFull && !IsLastLevel();
    progressBar->SetProgress(_currentExperience, reason, isLevelUp);
    if (isLevelUp) {
        LevelUpAction.Raise({.NewLevel = _currentLevel, .MaxLevel = MaxLevel()});
    }
}

float ExperienceController::CalculateEnemyExperience(const WaveData& waveData) const {
    return EnemyExperienceCalculator::Calculate(*settings, waveData);
}

int ExperienceController::MaxLevel() const {
    return waveLauncher->WavesCount();
}

}  // namespace battlefield
