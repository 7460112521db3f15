#pragma once

#include "Engine/Core/Event.h"
#include "Game/Battlefield/CoreExperience/LevelExperienceSettings.h"
#include "Game/Battlefield/CoreExperience/ProgressBar.h"

namespace battlefield {

class WaveLauncher;

struct LevelUpEventArgs {
    int NewLevel = 0;
    int MaxLevel = 0;
};

/// Turns the experience of a match into levels, of which there are as many as waves.
class ExperienceController final : public engine::Component {
public:
    /// Adds experience. One call gains one level at most; the rest waits for the next.
    void CalculateExperience(float newExperience, ExperienceChangeReason reason);

    float CalculateEnemyExperience(const WaveData& waveData) const;

    /// Counts from 0, and is shown one higher.
    int CurrentLevel() const { return _currentLevel; }
    int MaxLevel() const;
    bool IsLastLevel() const { return _currentLevel >= MaxLevel(); }

    /// Jumps to the last level, without an event.
    void ForceComplete() { _currentLevel = MaxLevel(); }

    const LevelExperienceSettings& Settings() const { return *settings; }

    /// Raised for every level but the last.
    engine::Event<LevelUpEventArgs> LevelUpAction;

private:
    void WhenCreated() override { progressBar->Setup(settings->progressCapacity); }

    engine::Ref<LevelExperienceSettings> settings;
    engine::Ref<WaveLauncher> waveLauncher;
    engine::Ref<ProgressBar> progressBar;
    float _currentExperience = 0;  // within the current level
    int _currentLevel = 0;

    ENGINE_FIELDS(ExperienceController, settings, waveLauncher, progressBar)
};

}  // namespace battlefield
