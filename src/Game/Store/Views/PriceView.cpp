/*
 * Shows one of three blocks on a product's button: price, timer or ad counter. SetPrice fills the
 * price block and remembers the price, so that Refresh can later choose the icon again, and
 * SetState decides which block is seen.
 */
#include "Game/Store/Views/PriceView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Store/Advertising/RewardedSkipits.h"
#include "Game/Store/Views/AdSliderView.h"

namespace store {

using boot::PaymentMethod;

ENGINE_REGISTER(PriceView)

void PriceView::SetPrice(const Price& price) {
    _price = price;
    priceField->SetText(price.ToString());
    SetCurrencyIcon(price.PaymentMethod);
}

void PriceView::SetState(ProductViewState state) {
    adSliderView->Owner().SetActive(state == ProductViewState::AdCounter);
    timerBlock->SetActive(state == ProductViewState::Timer);
    // Collected has no block of its own and borrows the price block.
    priceBlock->SetActive(state == ProductViewState::Price || state == ProductViewState::Collected);
    if (state == ProductViewState::Collected) {
        // This overwrites the price text, so SetPrice has to run again before a price can be
        // shown.
        priceField->SetText("Collected");
        currencyImage->Owner().SetActive(false);
    }
}

void PriceView::SetCurrencyIcon(PaymentMethod paymentMethod) {
    const engine::Sprite icon = IconOf(paymentMethod);
    // An empty sprite means that the payment method has no icon, and the image is hidden instead
    // of keeping the previous one.
    currencyImage->Owner().SetActive(static_cast<bool>(icon));
    if (icon) {
        currencyImage->SetSprite(icon);
        priceField->Owner().SetActive(true);
    }
}

void PriceView::SetTimerText(const std::string& text) {
    timerField->SetText(text);
}

void PriceView::SetAdViewCount(int current, int target) {
    adSliderView->SetProgress(current, target);
}

void PriceView::Refresh() {
    // The ad icon is the one that depends on the player's skip tickets, so other prices need no
    // refresh. Before the first SetPrice there is nothing to do.
    if (_price && _price->PaymentMethod == PaymentMethod::AdView) {
        SetCurrencyIcon(PaymentMethod::AdView);
    }
}

engine::Sprite PriceView::IconOf(PaymentMethod paymentMethod) const {
    switch (paymentMethod) {
        case PaymentMethod::Gold:
            return goldIcon;
        case PaymentMethod::Gem:
            return gemIcon;
        case PaymentMethod::AdView:
            return RewardedSkipits::CanUseSkipits() ? skipitsIcon : adIcon;
        case PaymentMethod::Free:
        case PaymentMethod::Fiat:
        case PaymentMethod::AdSeries:
            return {};
    }
    throw engine::ArgumentOutOfRangeError("paymentMethod");
}

}  // namespace store
