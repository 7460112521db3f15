/*
 * Switches an amount between its plain and its doubled look. The value passed in is the one
 * already doubled.
 */
#include "Game/Store/Views/DoubleValueView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Math.h"
#include "Engine/Ui/Text.h"

namespace store {

ENGINE_REGISTER(DoubleValueView)

void DoubleValueView::SetValue(int baseValue, bool isDoubleValue) {
    doubleValueIcon->SetActive(isDoubleValue);
    doubleValueContainer->SetActive(isDoubleValue);
    baseValueField->SetColor(isDoubleValue ? valueGreenColorText : valueBaseColorText);
    // For a doubled 300 this writes 150. It is also written for a plain amount, while its
    // container is hidden.
    doubleValueField->SetText(std::to_string(engine::RoundToInt(static_cast<float>(baseValue) * 0.5f)));
}

}  // namespace store
