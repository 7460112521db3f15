#pragma once

#include "Engine/Scene/Component.h"

namespace common {
class AbstractSwitcher;
}

namespace ui {
class Animation;
class Text;
}  // namespace ui

namespace bonuses {

/// The price on a button that costs gems, or its word for "free".
class GemResetButtonView final : public engine::Component {
public:
    void SetGemsPrice(int price, bool isPlayerHasEnough);
    void PlayNotEnoughAnimation();

private:
    engine::Ref<ui::Text> gemsPriceText;
    engine::Ref<ui::Text> freePriceText;
    engine::Ref<ui::Animation> notEnoughAnimator;
    engine::Ref<common::AbstractSwitcher> enoughSwitcher;

    ENGINE_FIELDS(GemResetButtonView, gemsPriceText, freePriceText, notEnoughAnimator, enoughSwitcher)
};

}  // namespace bonuses
