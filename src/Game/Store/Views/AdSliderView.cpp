/*
 * Writes the progress towards a reward to a slider and its texts; 2 of 5 gives "2/5" and, where
 * the optional text is present, "3 more items".
 */
#include "Game/Store/Views/AdSliderView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace store {

ENGINE_REGISTER(AdSliderView)

void AdSliderView::SetProgress(int currentValue, int targetValue) {
    if (toOpenText) {
        toOpenText->SetText(engine::Format("{0} more items to get Super Chest!", targetValue - currentValue));
    }
    slider->SetRange(0, static_cast<float>(targetValue));
    slider->SetValue(static_cast<float>(currentValue));
    progressText->SetText(engine::Format("{0}/{1}", currentValue, targetValue));
}

}  // namespace store
