/*
 * Shows health as a bar and as text, limiting the values for display.
 */
#include "Game/Bonuses/Mana/HealthCounterUI.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace bonuses {

ENGINE_REGISTER(HealthCounterUI)

void HealthCounterUI::UpdateHealth(int health, int maxHealth) {
    const int shown = std::max(health, 0);
    const float fill = maxHealth > 0 ? static_cast<float>(shown) / static_cast<float>(maxHealth) : 0;
    // Only the bar is capped: 150 of 100 fills it fully, yet the text reads "150 / 100".
    fillImage->SetFill(std::min(fill, 1.f));
    textField->SetText(fmt::format("{} / {}", shown, std::max(maxHealth, 0)));
}

}  // namespace bonuses
