/*
 * Turns taps on a gem bundle's open buttons into `TapAction` events that carry the product. Each
 * derived `Setup` first has the base store the product and then fills its own labels. A tap goes
 * through the derived view's own step before the base raises the event. The advertisement button
 * also depends on the view count, which it reads afresh at each refresh and tap.
 */
#include "Game/Store/GemBundles/OpenGemBundleOptionViews.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Store/Advertising/RewardedSkipits.h"
#include "Game/Store/GemBundles/PriceButtonView.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"

namespace store {

// The bound method is virtual, so a tap reaches the override of the derived view.
ENGINE_REGISTER(OpenGemBundleOptionView, &OpenGemBundleOptionView::FireOnTap)
ENGINE_REGISTER(AdOpenOptionView)
ENGINE_REGISTER(CurrencyOpenOptionView)

void OpenGemBundleOptionView::FireOnTap() {
    if (_product) {
        TapAction.Raise(*_product);
    }
}

void AdOpenOptionView::Setup(const GemBundleProductModel& product) {
    OpenGemBundleOptionView::Setup(product);
    // Has to follow the base's `Setup`, since `Refresh` does nothing until the product is stored.
    Refresh();
}

void AdOpenOptionView::Refresh() {
    if (_product) {
        // A product without a limit counts as having one view a day. With a limit of 3 and 1 view
        // watched, the label shows 2 and the button stays enabled.
        const int remaining = _product->ProductData->DailyLimit.value_or(1) - WatchedCount();
        adLimitTextField->SetText(engine::Format(adLimitTemplate, remaining));
        SetAdButtonState(remaining > 0);
    }
}

void AdOpenOptionView::SetAdButtonState(bool isEnabled) {
    uiButton->SetInteractable(isEnabled);
    const std::string& enabledText = RewardedSkipits::CanUseSkipits() ? activeSkipitsText : activeText;
    titleTextField->SetText(isEnabled ? enabledText : inactiveText);
}

void AdOpenOptionView::FireOnTap() {
    if (_product && WatchedCount() < _product->BundleData.dailyLimit) {
        OpenGemBundleOptionView::FireOnTap();
    }
}

// Reads `_product` unchecked, so callers must test it first, as both do.
int AdOpenOptionView::WatchedCount() const {
    return boot::GameDataService::Instance().Products().GetProductAdViewCount(_product->ProductData->Id);
}

void CurrencyOpenOptionView::Setup(const GemBundleProductModel& product) {
    OpenGemBundleOptionView::Setup(product);
    priceButtonView->Setup(product.BundleData.buttonTitle, product.ProductData->Price,
                           product.BundleData.salePrice);
}

void CurrencyOpenOptionView::FireOnTap() {
    // The anchor is optional, and hears of the tap before the event is raised, even when there is
    // no product to open.
    if (uiAnchor) {
        uiAnchor->OnViewTap();
    }
    OpenGemBundleOptionView::FireOnTap();
}

}  // namespace store
