/*
 * Declares two text views of health: one writes the number it is given, and the other rescales it
 * and passes it to the first. Both take their maximum from `Setup`, which has to come before
 * `Refresh`.
 */
#pragma once

#include <string>

#include "Game/Battlefield/GameUnits/HealthViews/HealthView.h"

namespace ui {
class Text;
}

namespace battlefield {

/// Health as a number.
class TextHealth final : public HealthView {
public:
    void Show() override {}
    void Hide() override {}
    void Setup(int maxHealth) override;
    void Refresh(int currentHealth, int previousHealth) override;

private:
    engine::Ref<ui::Text> text;
    std::string textFormat = "{0} HP";
    bool needShowMaxValue = false;  // as {1}
    int _maxHealth = 0;

    ENGINE_FIELDS(TextHealth, text, textFormat, needShowMaxValue)
};

/// Health as a number on a scale of its own: 125 of 250 reads 5 of 10.
class TextHealthReCount final : public HealthView {
public:
    void Show() override { textHealth->Show(); }
    void Hide() override { textHealth->Hide(); }
    void Setup(int maxHealth) override;
    void Refresh(int currentHealth, int previousHealth) override;

private:
    int ReCount(int health) const;

    // What full health reads as, whatever the real maximum is.
    int newMaxValue = 10;
    // Sees only rescaled values, its own maximum included.
    engine::Ref<TextHealth> textHealth;
    int _realMaxHealth = 0;

    ENGINE_FIELDS(TextHealthReCount, newMaxValue, textHealth)
};

}  // namespace battlefield
