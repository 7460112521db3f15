/*
 * Builds a section's cards from a list of products, then moves each card between Timer and its
 * open state, which follows from the payment method. Building again replaces the earlier cards,
 * and Refresh walks the ones built last. Taps on the cards are all raised again through one event
 * of the section. Nothing here ticks by itself: a timer's text advances only when the update
 * methods are called again.
 */
#include "Game/Store/Views/StoreSectionView.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Store/Purchasing/PurchaseTimes.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"

namespace store {

using boot::GameDataService;
using boot::PaymentMethod;

ENGINE_REGISTER(StoreSectionView)

void StoreSectionView::InstantiateProductViews(const std::vector<ProductPtr>& products,
                                               engine::Ref<engine::SceneObject> parent) {
    parent->DestroyChildren();
    // Cleared along with the children, so that Refresh does not walk cards of the previous list.
    _productViews.clear();
    for (const ProductPtr& product : products) {
        if (const auto* series = dynamic_cast<const SeriesProductData*>(product.get())) {
            // A series card reads purchase counts while it initializes, so whatever Validate
            // changes in them has to come before AddCard. ApplyChanges is started once, after the
            // whole list.
            _productSeriesDailyLimitValidator.Validate(*series);
        }
        AddCard(product, parent);
    }
    Start(_productSeriesDailyLimitValidator.ApplyChanges());
}

void StoreSectionView::Refresh() {
    for (const engine::Ref<ProductViewBase>& card : _productViews) {
        UpdateViewState(*card);
    }
}

void StoreSectionView::UpdateViewState(ProductViewBase& card) {
    if (const ProductPtr product = card.ProductDataModel()) {
        const int purchaseCount = GameDataService::Instance().Products().GetDailyPurchaseCount(product->Id);
        // The product's own delay for this count wins over the daily limit. Without one, a limit
        // of 3 with 3 purchases makes the card wait out LimitPeriod; with 2 purchases its state
        // stays as it is.
        if (const auto delay = product->GetPurchaseDelay(purchaseCount)) {
            UpdateTimer(card, *delay);
        } else if (product->DailyLimit > 0 && purchaseCount >= product->DailyLimit) {
            UpdateTimer(card, LimitPeriod);
        }
    }
    // Runs whether or not a wait was found; this is where a series card moves on to its next open
    // product.
    card.Refresh();
}

void StoreSectionView::UpdateTimer(ProductViewBase& card, std::chrono::seconds delay) {
    const ProductPtr product = card.ProductDataModel();
    const auto elapsed = TimeSincePurchase(product->Id);
    const ProductViewState open = GetViewStateFromPaymentMethod(product->Price.PaymentMethod);
    // With a delay of 60 seconds and 45 elapsed, the text shows 15 left. At exactly 60 the card
    // still shows Timer, with nothing left; it reopens only after that.
    if (elapsed && *elapsed <= delay) {
        if (card.GetState() != ProductViewState::Timer) {
            card.SetState(ProductViewState::Timer);
        }
        card.SetTimerText(TimerText(delay - *elapsed));
    } else if (card.GetState() == ProductViewState::Timer || (!elapsed && card.GetState() != open)) {
        // Reopens a card whose wait has run out, or one with no purchase time that is not in its
        // open state. Once the wait is over, a card in a state other than Timer is left alone.
        card.SetState(open);
    }
}

ProductViewState StoreSectionView::GetViewStateFromPaymentMethod(PaymentMethod paymentMethod) {
    switch (paymentMethod) {
        case PaymentMethod::AdSeries:
            return ProductViewState::AdCounter;
        case PaymentMethod::Free:
        case PaymentMethod::Gold:
        case PaymentMethod::Gem:
        case PaymentMethod::Fiat:
        case PaymentMethod::AdView:
            return ProductViewState::Price;
    }
    throw engine::ArgumentOutOfRangeError("paymentMethod");
}

const engine::Template<ProductViewBase>& StoreSectionView::GetPrefab(const ProductDataBase& product) const {
    return dynamic_cast<const SeriesProductData*>(&product) ? productSeriesViewPrefab : productViewPrefab;
}

void StoreSectionView::AddCard(const ProductPtr& product, engine::Ref<engine::SceneObject> parent) {
    const engine::Ref<ProductViewBase> card = GetPrefab(*product).Instantiate(parent);
    card->Owner().SetName(product->Id);
    card->Initialize(product);

    const ProductViewState state = GetViewStateFromPaymentMethod(product->Price.PaymentMethod);
    if (state == ProductViewState::AdCounter) {
        const int adViews = GameDataService::Instance().Products().GetProductAdViewCount(product->Id);
        // For an ad series the price value is the number of ads to watch: 2 views and a value of 5
        // give SetAdViews(2, 5).
        card->SetAdViews(adViews, static_cast<int>(product->Price.Value));
    }
    if (product->UiAnchor) {
        const engine::Ref<tutorial::UIAnchor> anchor = card->Owner().Add<tutorial::UIAnchor>();
        anchor->SetUp(*product->UiAnchor, card->GetRect());
        card->OnTap.Subscribe(&*anchor, &tutorial::UIAnchor::OnViewTap);
    }
    card->SetState(state);
    card->OnTap.Subscribe(this, [this](const ProductPtr& tapped) { OnProductTap.Raise(tapped); });
    _productViews.push_back(card);
}

}  // namespace store
