#pragma once

#include "Engine/Scene/Component.h"

namespace battlefield {

class ExperienceController;
class WaveLauncher;

/// Pays a wave's time experience bit by bit as its timer runs.
class TimeExperience final : public engine::Component {
private:
    static constexpr int Stopped = -1;

    void WhenCreated() override;
    void OnWaveStart(int waveNumber);
    void OnWaveComplete(int waveNumber);
    engine::Routine PayOverTime(int waveNumber, float experience);

    engine::Ref<WaveLauncher> waveLauncher;
    engine::Ref<ExperienceController> experienceController;
    engine::RoutineHandle _paying;
    int _currentWaveNumberRoutine = 0;

    ENGINE_FIELDS(TimeExperience, waveLauncher, experienceController)
};

}  // namespace battlefield
