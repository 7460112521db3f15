// The blocks that `RewardPopup` shows above its list.
#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace ui {
class Animation;
class Slider;
class Text;
}  // namespace ui

namespace rewards {

/// The player's level and a bar that fills with its experience.
class ProgressBarView final : public engine::Component {
public:
    /// Leaves the bar empty.
    void SetProgress(int level, int current, int target);
    /// Fills the bar from `current - change` to `current`. A start below zero means that a level was gained.
    void StartAnimation(int current, int change);

private:
    void UpdateProgressBar();
    engine::Routine AnimateProgressCoroutine(int current, int change);
    engine::Routine SliderValueAnimate(float from, float to, float time);
    float ShareOf(int experience) const;

    engine::Ref<ui::Slider> slider;
    engine::Ref<ui::Text> progressText;
    engine::Ref<ui::Text> levelText;
    float animationTimeSeconds = 2;
    engine::Ref<ui::Animation> levelUpAnimator;
    engine::Ref<engine::SceneObject> levelUpParticles;

    int _level = 0;
    int _currentProgress = 0;
    int _targetProgress = 0;

    ENGINE_FIELDS(ProgressBarView, slider, progressText, levelText, animationTimeSeconds, levelUpAnimator,
                  levelUpParticles)
};

/// The castle health that a new level has brought.
class HealthRewardView final : public engine::Component {
public:
    void ShowHealthGrow(int previousHealth, int healthGrow);

private:
    engine::Ref<ui::Text> valueField;
    engine::Ref<ui::Animation> levelUpAnimator;
    std::string format = "{0} <color=#ff0000ff>+{1}</color>";

    ENGINE_FIELDS(HealthRewardView, valueField, levelUpAnimator, format)
};

/// The level whose rewards are listed.
class LevelEmblemView final : public engine::Component {
public:
    void Show(int level);
    void Hide() { parentObjectToHide->SetActive(false); }

private:
    engine::Ref<ui::Text> levelNumText;
    engine::Ref<engine::SceneObject> parentObjectToHide;

    ENGINE_FIELDS(LevelEmblemView, levelNumText, parentObjectToHide)
};

}  // namespace rewards
