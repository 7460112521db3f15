#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Slider;
class Text;
}  // namespace ui

namespace store {

/// How many of the ads that lead to a reward have been watched.
class AdSliderView final : public engine::Component {
public:
    void SetProgress(int currentValue, int targetValue);

private:
    engine::Ref<ui::Slider> slider;
    engine::Ref<ui::Text> progressText;
    engine::OptionalRef<ui::Text> toOpenText;  // a card has no room for it

    ENGINE_FIELDS(AdSliderView, slider, progressText, toOpenText)
};

}  // namespace store
