/*
 * Fills the blocks above the rewards list. The experience bar works in two steps: SetProgress
 * stores the numbers and empties the slider, then StartAnimation runs a coroutine that fills it
 * against the stored target. The health and level blocks set their text and show themselves.
 */
#include "Game/Rewards/Screen/RewardPopupBlocks.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace rewards {

ENGINE_REGISTER(ProgressBarView)
ENGINE_REGISTER(HealthRewardView)
ENGINE_REGISTER(LevelEmblemView)

void ProgressBarView::SetProgress(int level, int current, int target) {
    _level = level;
    _currentProgress = current;
    _targetProgress = target;
    UpdateProgressBar();
}

void ProgressBarView::StartAnimation(int current, int change) {
    if (Owner().IsActive()) {
        Start(AnimateProgressCoroutine(current, change));
    }
}

void ProgressBarView::UpdateProgressBar() {
    levelText->SetText(std::to_string(_level));
    slider->SetValue(0);
    progressText->SetText(fmt::format("{}/{}", _currentProgress, _targetProgress));
}

// With a target of 100, 30 now and a change of 20, the bar runs from 0.1 to 0.3. With a change of
// 50 the start would be -20, so the level-up effects play and the bar runs from 0 to 0.3.
engine::Routine ProgressBarView::AnimateProgressCoroutine(int current, int change) {
    const int before = current - change;
    if (before < 0) {
        levelUpAnimator->Play();
        levelUpParticles->SetActive(true);
    }
    co_await SliderValueAnimate(ShareOf(std::max(before, 0)), ShareOf(current), animationTimeSeconds);
}

engine::Routine ProgressBarView::SliderValueAnimate(float from, float to, float time) {
    for (float elapsed = 0; elapsed < time; elapsed += engine::Time::Delta()) {
        slider->SetValue(engine::Lerp(from, to, elapsed / time));
        co_await engine::NextFrame{};
    }
    // Sets the exact end, which the loop stops short of; with a time of zero this is the only
    // step.
    slider->SetValue(to);
}

// Without a positive target the bar counts as full.
float ProgressBarView::ShareOf(int experience) const {
    return _targetProgress > 0 ? static_cast<float>(experience) / static_cast<float>(_targetProgress) : 1;
}

void HealthRewardView::ShowHealthGrow(int previousHealth, int healthGrow) {
    valueField->SetText(engine::Format(format, previousHealth, healthGrow));
    Owner().SetActive(true);
    levelUpAnimator->Play();
}

void LevelEmblemView::Show(int level) {
    levelNumText->SetText(std::to_string(level));
    parentObjectToHide->SetActive(true);
}

}  // namespace rewards
