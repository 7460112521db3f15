/*
 * Declares a health view that runs a bar, its number, its size and its colour to each new value.
 * The animation it shares ownership of calls back into `UpdateView`, and the fill goes to either
 * an image or a slider.
 */
#pragma once

#include <memory>

#include "Engine/Core/Color.h"
#include "Engine/Core/Enum.h"
#include "Game/Battlefield/GameUnits/HealthViews/HealthView.h"

namespace ui {
class Element;
class Image;
class Slider;
}  // namespace ui

namespace battlefield {

class AccumulatingChangesAnimation;
class TextHealth;

// Picks which of the two optional links `SetFill` writes to, so the matching one has to be set.
enum class FillViewType { FillImage = 0, Slider = 1 };
ENGINE_ENUM(FillViewType, FillImage, Slider)

/// The castle's bar. At each change it flashes and swells while its number and fill run to the new value.
class AnimatedHealthView final : public HealthView {
public:
    // `Health` calls this at every value below the maximum; this bar takes no notice.
    void Show() override {}
    void Hide() override {}
    void Setup(int maxHealth) override;
    void Refresh(int currentHealth, int previousHealth) override;

    // Called during a run, it changes the colour from which the next frame's step starts.
    void SetColor(engine::Color color);
    void Debug_SetDefaultColor() { SetColor(defaultColor); }
    void Debug_SetDamagedColor() { SetColor(damagedColor); }

private:
    void UpdateView(float progress, float value, bool isIncreasing);
    void SetFill(float amount);

    FillViewType fillViewType = FillViewType::FillImage;
    engine::OptionalRef<ui::Image> fillImage;
    engine::OptionalRef<ui::Slider> slider;
    engine::Ref<TextHealth> textHealth;
    float animationDuration = 0.2f;
    engine::Ref<engine::Transform> sizeAnimation;
    engine::Vec3 sizeTo{1.1f};
    engine::Ref<ui::Element> colorAnimated;
    engine::Color defaultColor;
    engine::Color damagedColor;
    engine::Color healedColor;
    // Empty until `Setup`, and replaced by each further one.
    std::shared_ptr<AccumulatingChangesAnimation> _healthAnimation;
    // The divisor for the fill; while it is 0, `UpdateView` sets the fill to 0.
    int _maxHealth = 0;

    ENGINE_FIELDS(AnimatedHealthView, fillViewType, fillImage, slider, textHealth, animationDuration,
                  sizeAnimation, sizeTo, colorAnimated, defaultColor, damagedColor, healedColor)
};

}  // namespace battlefield
