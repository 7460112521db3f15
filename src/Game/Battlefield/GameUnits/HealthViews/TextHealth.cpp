/*
 * Writes health as formatted text, either as it comes or converted to another scale first.
 * `TextHealthReCount` does the conversion and leaves the writing to a `TextHealth`.
 */
#include "Game/Battlefield/GameUnits/HealthViews/TextHealth.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"

namespace battlefield {

ENGINE_REGISTER(TextHealth)
ENGINE_REGISTER(TextHealthReCount)

void TextHealth::Setup(int maxHealth) {
    _maxHealth = maxHealth;
    Refresh(maxHealth, maxHealth);
}

void TextHealth::Refresh(int currentHealth, int) {
    // The maximum is passed only on request, so a format with {1} needs `needShowMaxValue`.
    text->SetText(needShowMaxValue ? engine::Format(textFormat, currentHealth, _maxHealth)
                                   : engine::Format(textFormat, currentHealth));
}

void TextHealthReCount::Setup(int maxHealth) {
    _realMaxHealth = maxHealth;
    textHealth->Setup(newMaxValue);
}

void TextHealthReCount::Refresh(int currentHealth, int previousHealth) {
    textHealth->Refresh(ReCount(currentHealth), ReCount(previousHealth));
}

int TextHealthReCount::ReCount(int health) const {
    // Needs a maximum above 0 from `Setup`. On a scale of 10, 30 of 250 gives 1.2 and reads 1.
    return engine::RoundToInt(static_cast<float>(health) / static_cast<float>(_realMaxHealth) *
                              static_cast<float>(newMaxValue));
}

}  // namespace battlefield
