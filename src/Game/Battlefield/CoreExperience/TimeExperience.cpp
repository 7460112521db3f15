/*
 * Pays a wave's time experience to the controller while the wave's timer runs. A wave start works
 * out the total and launches a routine, which pays each frame what has newly fallen due; the
 * wave's completion stops it. _currentWaveNumberRoutine ties the routine to its wave, so that a
 * completion reported for another wave does not stop it.
 */
#include "Game/Battlefield/CoreExperience/TimeExperience.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/CoreExperience/ExperienceController.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"

namespace battlefield {

ENGINE_REGISTER(TimeExperience)

void TimeExperience::WhenCreated() {
    waveLauncher->WaveStartAction.Subscribe(this,
                                            [this](int waveNumber, WaveType) { OnWaveStart(waveNumber); });
    waveLauncher->WaveCompleteAction.Subscribe(
        this, [this](int waveNumber, WaveType) { OnWaveComplete(waveNumber); });
}

void TimeExperience::OnWaveStart(int waveNumber) {
    const float experience = TimerExperienceCalculator::Calculate(experienceController->Settings());
    if (waveLauncher->TryGetWaveData(waveNumber) && experience > 0) {
        // One routine pays at a time; whatever an earlier one still had to pay is dropped.
        _paying.Stop();
        _currentWaveNumberRoutine = waveNumber;
        _paying = Start(PayOverTime(waveNumber, experience));
    }
}

void TimeExperience::OnWaveComplete(int waveNumber) {
    // Without a time share no routine was started, so the number check below could log an error
    // for nothing.
    if (experienceController->Settings().TimeExperiencePercents() <= 0) {
        return;
    }
    if (waveNumber != _currentWaveNumberRoutine) {
        engine::Log::Error(
            engine::Format("[TimeExperience] Late wave stop _currentWaveNumberRoutine: {0} waveNumber: {1}",
                           _currentWaveNumberRoutine, waveNumber));
        return;
    }
    _paying.Stop();
    _currentWaveNumberRoutine = Stopped;
}

engine::Routine TimeExperience::PayOverTime(int waveNumber, float experience) {
    // Looks the data up again on each call, so no reference to it is held across a co_await.
    const auto wave = [&]() -> const WaveData& { return *waveLauncher->TryGetWaveData(waveNumber); };
    const float duration = wave().WaveConfig->TotalDuration();
    float paid = 0;
    // The condition tests the time last paid for, so the frame in which the timer reaches the
    // duration is still paid.
    for (float time = wave().WaveTimer; time < duration;) {
        if (const int current = waveLauncher->CurrentWaveNumber(); current != waveNumber) {
            engine::Log::Error(
                engine::Format("[TimeExperience] Wrong Wave Number _currentWaveNumber: {0} _waveNumber: {1} ",
                               current, waveNumber));
            co_return;
        }
        time = wave().WaveTimer;
        // Pays what is due in total less what was paid: with 50 over a duration of 20, a timer at
        // 5 makes 12.5 due, and after 12 paid the gain is 0.5.
        const float gain = time / duration * experience - paid;
        paid += gain;
        experienceController->CalculateExperience(gain, ExperienceChangeReason::Time);
        co_await engine::NextFrame{};
    }
}

}  // namespace battlefield
