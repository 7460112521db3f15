/*
 * Drives two sliders: one jumps to the new health, and the other waits and then drains down to it.
 * `Setup` readies the bar for its next use, each `Refresh` replaces the running drain, and `Hide`
 * gives the bar back to its pool.
 */
#include "Game/Battlefield/GameUnits/HealthViews/HealthBar.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Slider.h"

namespace battlefield {

ENGINE_REGISTER(HealthBar)

void HealthBar::Setup(int maxHealth) {
    _currentHealth = _maxHealth = maxHealth;
    _draining.Stop();
    for (const engine::Ref<ui::Slider>& slider : {currentHealthSlider, previousHealthSlider}) {
        slider->SetRange(0, static_cast<float>(maxHealth));
        slider->SetValue(static_cast<float>(maxHealth));
    }
    SetPosition({2 * engine::Screen::Width(), 0});
    SetVisible(false);
}

void HealthBar::Refresh(int currentHealth) {
    _currentHealth = currentHealth;
    // The next drain starts from wherever the trail stands, after a fresh delay, so quick hits
    // merge into one trail.
    _draining.Stop();
    SetVisible(currentHealth > 0 && !(hideOnMaxHealth && currentHealth == _maxHealth));
    if (_isVisible) {
        currentHealthSlider->SetValue(static_cast<float>(currentHealth));
        _draining = Start(DrainTrail());
    }
}

void HealthBar::SetVisible(bool isVisible) {
    _isVisible = isVisible;
    contentParent->SetActive(isVisible);
}

void HealthBar::ShowIfNeed() {
    // A damaged bar is left alone, since `Refresh` has already decided whether it shows.
    if (_currentHealth == _maxHealth && !hideOnMaxHealth) {
        SetVisible(true);
    }
}

void HealthBar::Hide() {
    SetVisible(false);
    ReturnToPool();
}

engine::Routine HealthBar::DrainTrail() {
    // Keeps the division below from a maximum of 0.
    if (_maxHealth == 0) {
        co_return;
    }
    co_await engine::Seconds(damageDelay);
    const float from = previousHealthSlider->Value();
    const auto to = static_cast<float>(_currentHealth);
    // From 80 to 50 of 100, at 1 second for the full length, takes 0.3 seconds. After a heal the
    // result is negative, so the loop is skipped and the trail jumps to the value.
    const float duration = durationFullDamageAnimation * (from - to) / static_cast<float>(_maxHealth);
    for (float time = 0; time < duration; time += engine::Time::Delta()) {
        previousHealthSlider->SetValue(engine::Lerp(from, to, time / duration));
        co_await engine::NextFrame{};
    }
    previousHealthSlider->SetValue(to);
}

}  // namespace battlefield
