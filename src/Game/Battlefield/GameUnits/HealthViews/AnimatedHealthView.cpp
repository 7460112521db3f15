/*
 * Animates colour, size, number and fill together from one run. `Setup` builds the animation and
 * must come before `Refresh`, which only hands it a new target. The animation then calls
 * `UpdateView` each frame with the value to show.
 */
#include "Game/Battlefield/GameUnits/HealthViews/AnimatedHealthView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Game/Battlefield/GameUnits/HealthViews/AccumulatingChangesAnimation.h"
#include "Game/Battlefield/GameUnits/HealthViews/TextHealth.h"

namespace battlefield {

ENGINE_REGISTER(AnimatedHealthView, &AnimatedHealthView::Debug_SetDefaultColor,
                &AnimatedHealthView::Debug_SetDamagedColor)

void AnimatedHealthView::Setup(int maxHealth) {
    if (_healthAnimation) {
        _healthAnimation->Cancel();  // or its run would go on writing over the new one's
    }
    _healthAnimation = std::make_shared<AccumulatingChangesAnimation>(
        static_cast<float>(maxHealth), this, std::bind_front(&AnimatedHealthView::UpdateView, this),
        animationDuration);
    _maxHealth = maxHealth;
    // Empty only until the first `UpdateView`, which sets the fill from the animation's value.
    SetFill(0);
    textHealth->Setup(maxHealth);
}

void AnimatedHealthView::Refresh(int currentHealth, int) {
    engine::Require(_healthAnimation, "_healthAnimation").NewChange(static_cast<float>(currentHealth));
}

void AnimatedHealthView::SetColor(engine::Color color) {
    colorAnimated->SetColor(color);
}

void AnimatedHealthView::UpdateView(float progress, float value, bool isIncreasing) {
    // Both steps start from what is on screen now. At the final progress of 1 they land exactly on
    // the resting colour and size, however few frames the run had.
    SetColor(FlashStep(colorAnimated->GetColor(), isIncreasing ? healedColor : damagedColor, defaultColor,
                       progress));
    sizeAnimation->SetLocalScale(FlashStep(sizeAnimation->LocalScale(), sizeTo, engine::Vec3(1), progress));
    // The number is rounded but the fill keeps the fraction: 62.6 of 100 reads 63 and fills 0.626.
    const int shown = engine::RoundToInt(value);
    textHealth->Refresh(shown, shown);
    SetFill(_maxHealth > 0 ? value / static_cast<float>(_maxHealth) : 0);
}

void AnimatedHealthView::SetFill(float amount) {
    switch (fillViewType) {
        case FillViewType::FillImage:
            return fillImage->SetFill(amount);
        case FillViewType::Slider:
            return slider->SetValue(amount);
    }
    // Both cases return, so only a value outside the enum gets here.
    throw engine::ArgumentOutOfRangeError("fillViewType");
}

}  // namespace battlefield
