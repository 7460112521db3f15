/*
 * Shows either a gem price or the free label on a button, and plays an animation on request.
 */
#include "Game/Bonuses/Window/GemResetButtonView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace bonuses {

ENGINE_REGISTER(GemResetButtonView)

void GemResetButtonView::SetGemsPrice(int price, bool isPlayerHasEnough) {
    // A price of 0 or below counts as free, so exactly one of the two labels is active.
    freePriceText->Owner().SetActive(price <= 0);
    gemsPriceText->Owner().SetActive(price > 0);
    gemsPriceText->SetText(std::to_string(price));
    enoughSwitcher->Switch(isPlayerHasEnough);
}

void GemResetButtonView::PlayNotEnoughAnimation() {
    notEnoughAnimator->Play();
}

}  // namespace bonuses
