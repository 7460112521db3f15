#pragma once

#include "Game/Battlefield/CoreExperience/ProgressBar.h"

namespace ui {
class Slider;
}  // namespace ui

namespace battlefield {

/// An experience bar of two sliders: one jumps to each new value, and the main one runs after it on game
/// time.
class ExperienceProgressBar final : public ProgressBar {
public:
    /// Throws unless the maximum is positive.
    void Setup(float maxProgress) override;
    void SetProgress(float progress, ExperienceChangeReason reason, bool isLevelUp) override;

    void RestartAnimation();

private:
    void WhenCreated() override;
    void FirstUpdate() override { RestartAnimation(); }

    void RestartSmoothing();
    engine::Routine Animate();
    engine::Routine CatchUp();

    engine::Ref<ui::Slider> mainSlider;
    engine::Ref<ui::Slider> newExperienceSlider;
    float animationDuration = 0.3f;
    float _maxProgress = 1;
    float _elapsedTime = 0;
    float _startingValue = 0;
    engine::RoutineHandle _animation;

    ENGINE_FIELDS(ExperienceProgressBar, mainSlider, newExperienceSlider, animationDuration)
};

}  // namespace battlefield
