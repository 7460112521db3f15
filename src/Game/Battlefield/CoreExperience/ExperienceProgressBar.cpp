/*
 * Shows progress on two sliders: SetProgress moves the new-value slider at once, while a routine
 * started at the first update makes the main slider follow once the waves have started. The two
 * paths meet in _startingValue and _elapsedTime, which a kill resets in the middle of a run so
 * that the catch-up starts again from where the main slider stands.
 */
#include "Game/Battlefield/CoreExperience/ExperienceProgressBar.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Slider.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace battlefield {

ENGINE_REGISTER(ExperienceProgressBar)

namespace {

constexpr float SmallestAnimatedGap = 0.01f;

bool HaveWavesStarted() {
    return boot::CoreGameContext::IsExist() &&
           boot::CoreGameContext::Instance()->WaveLauncher()->IsWavesStarted();
}

}  // namespace

void ExperienceProgressBar::WhenCreated() {
    for (const engine::Ref<ui::Slider>& slider : {mainSlider, newExperienceSlider}) {
        slider->SetRange(0, 1);
        slider->SetValue(0);
    }
}

void ExperienceProgressBar::Setup(float maxProgress) {
    if (maxProgress <= 0) {
        throw engine::ArgumentOutOfRangeError("maxProgress", "Max progress must be positive");
    }
    _maxProgress = maxProgress;
}

void ExperienceProgressBar::SetProgress(float progress, ExperienceChangeReason reason, bool isLevelUp) {
    if (isLevelUp) {
        // Has to come before RestartSmoothing, which takes the main slider's value as its new
        // start.
        mainSlider->SetValue(0);
    }
    newExperienceSlider->SetValue(progress / _maxProgress);
    if (reason == ExperienceChangeReason::Kill) {
        RestartSmoothing();
    }
}

void ExperienceProgressBar::RestartAnimation() {
    _animation.Stop();
    _animation = Start(Animate());
}

void ExperienceProgressBar::RestartSmoothing() {
    _elapsedTime = 0;
    _startingValue = mainSlider->Value();
}

engine::Routine ExperienceProgressBar::Animate() {
    co_await engine::Until(HaveWavesStarted);
    while (true) {
        RestartSmoothing();
        const float gap = newExperienceSlider->Value() - _startingValue;
        // The new value has dropped behind, so the main slider empties and catches up from 0 on
        // the next frame.
        if (gap < 0) {
            mainSlider->SetValue(0);
        } else if (gap > 0 && gap < SmallestAnimatedGap) {
            mainSlider->SetValue(newExperienceSlider->Value());
        } else {
            // A gap of exactly 0 also runs this; gains that arrive meanwhile are followed, as
            // CatchUp rereads its target each frame.
            co_await CatchUp();
        }
        co_await engine::NextFrame{};
    }
}

engine::Routine ExperienceProgressBar::CatchUp() {
    float target = newExperienceSlider->Value();
    while (_elapsedTime < animationDuration) {
        // A value behind the start means a new level, so the bar fills up first.
        target = newExperienceSlider->Value() < _startingValue ? 1 : newExperienceSlider->Value();
        // From 0.2 towards 0.6, halfway through the duration gives 0.4.
        mainSlider->SetValue(engine::Lerp(_startingValue, target, _elapsedTime / animationDuration));
        _elapsedTime += engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    // The loop's last step falls short of the target, so this lands on it. With a duration of 0 it
    // is the only step.
    mainSlider->SetValue(target);
}

}  // namespace battlefield
