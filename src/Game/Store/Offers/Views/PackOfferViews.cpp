/*
 * Shows packs as a list of contents with a countdown, and switches the first purchase gift's
 * buttons once a purchase exists. `ShowOffer` draws a screen once, and `Refresh` then keeps its
 * timer current. An offer of the wrong kind is skipped without an error, which leaves just the
 * title filled in.
 */
#include "Game/Store/Offers/Views/PackOfferViews.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Text.h"
#include "Game/Store/Catalog/ProductsConfig.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/Offers/Views/ProductsListView.h"
#include "Game/Store/Offers/Views/SalePrices.h"
#include "Game/Store/Offers/Views/TimerView.h"

namespace store {

ENGINE_REGISTER(ProductOfferView)
ENGINE_REGISTER(OfferWithSaleView)
ENGINE_REGISTER(FirstPurchaseOfferView)

void ProductOfferView::ShowOffer() {
    if (const auto* pack = OfferAs<ProductPackOffer>()) {
        productsListView->SetUp(*pack->ProductData);
        prices->Show(Price());
        ShowPeriod(*pack, *timerView);
    }
}

void ProductOfferView::Refresh() {
    // Does nothing if `ShowOffer` skipped the offer, because the timer then has no end.
    timerView->SetTimer();
}

void OfferWithSaleView::ShowOffer() {
    if (OfferAs<ProductPackWithSaleOffer>()) {
        ProductOfferView::ShowOffer();
    }
}

void FirstPurchaseOfferView::ShowOffer() {
    if (const auto* pack = OfferAs<FirstPurchasePackOffer>()) {
        offerDescription->SetText(pack->GetConfig().description);
        productsListView->SetUp(*pack->ProductData);
        ShowPeriod(*pack, *timerView);
        // Sets the buttons at once instead of leaving them in the prefab's state until the next
        // second.
        Refresh();
    }
}

void FirstPurchaseOfferView::Refresh() {
    // Once a purchase is found the result is final, so the product scan stops and the buttons keep
    // their last state.
    if (_isConditionComplete) {
        return;
    }
    _isConditionComplete = IsAnyFiatProductPurchased();
    // Before a purchase neither button shows in the shop; after it the collect button does. The
    // popup has the shop button in both cases.
    collectButton->SetActive(_isConditionComplete && !IsPopup());
    goToShopButton->SetActive(IsPopup());
    timerView->Owner().SetActive(!_isConditionComplete);
    timerView->SetTimer();
}

bool FirstPurchaseOfferView::IsAnyFiatProductPurchased() const {
    // False if no product is sold for fiat money.
    return std::ranges::any_of(productsConfig->GetProductIds(boot::PaymentMethod::Fiat),
                               OfferProvider::IsPurchased);
}

}  // namespace store
