/*
 * Shows a series as one card by nesting the card of a single product and replacing it as daily
 * limits are used up. State, timer text and ad counts are passed on to the nested card, and its
 * taps are raised again as this card's own. Refresh reads the purchase counts anew, and SetState
 * runs it too, so either call can move the card on to another product.
 */
#include "Game/Store/Views/ProductSeriesView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Store/Views/ProductCards.h"

namespace store {

ENGINE_REGISTER(ProductSeriesView)

namespace {

int PurchaseCount(const SingleProductData& product) {
    return boot::GameDataService::Instance().Products().GetDailyPurchaseCount(product.Id);
}

// With a limit of 3, counts 0 to 2 leave the product open and the third purchase locks it.
bool IsLockedByDailyLimit(const SingleProductData& product) {
    return PurchaseCount(product) >= product.DailyLimit.value_or(0);
}

}  // namespace

void ProductSeriesView::Initialize(const ProductPtr& productData) {
    _seriesProductData = Expect<SeriesProductData>(productData);
    CreateView(GetActualProduct());
}

void ProductSeriesView::SetState(ProductViewState state) {
    if (_currentView) {
        _currentState = state;
        Refresh();
    }
}

void ProductSeriesView::SetTimerText(const std::string& text) {
    if (_currentView) {
        _currentView->SetTimerText(text);
    }
}

void ProductSeriesView::SetAdViews(int currentValue, int targetValue) {
    if (_currentView) {
        _currentView->SetAdViews(currentValue, targetValue);
    }
}

ProductViewState ProductSeriesView::GetState() const {
    return _currentView ? _currentView->GetState() : ProductViewState::Price;
}

void ProductSeriesView::Refresh() {
    const SingleProductPtr product = GetActualProduct();
    // Products are compared by pointer. A change rebuilds the nested card and drops the state kept
    // so far, as CreateView starts again from Price.
    if (!_currentView || product != _productDataModel) {
        CreateView(product);
        return;
    }
    SetupView(*product);
    // Collected is worked out here and not stored in _currentState, so the state set from outside
    // shows again once the limit lifts. A timer takes precedence over it.
    const bool isCollected = _currentState != ProductViewState::Timer && IsLockedByDailyLimit(*product);
    _currentView->SetState(isCollected ? ProductViewState::Collected : _currentState);
    _currentView->Refresh();
}

SingleProductPtr ProductSeriesView::GetActualProduct() const {
    const std::vector<SingleProductPtr>& products =
        engine::Require(_seriesProductData, "productData").Products;
    for (const SingleProductPtr& product : products) {
        if (!IsLockedByDailyLimit(*product)) {
            return product;
        }
    }
    // With limits 1 and 2 and counts 1 and 2 both are locked, so the second is returned. An empty
    // series gives null, which CreateView refuses.
    return products.empty() ? nullptr : products.back();
}

void ProductSeriesView::CreateView(const SingleProductPtr& productData) {
    const SingleProductData& product = engine::Require(productData, "productData");
    _productDataModel = productData;
    _currentState = ProductViewState::Price;  // the timer of the product before is not this one's
    container->DestroyChildren();
    _currentView = viewPrefab.Instantiate(container);
    _currentView->Initialize(productData);
    SetupView(product);
    _currentView->SetState(_currentState);
    _currentView->OnTap.Subscribe(this, [this](const ProductPtr& tapped) {
        if (tapped) {
            OnTap.Raise(tapped);
        }
    });
}

void ProductSeriesView::SetupView(const SingleProductData& product) {
    _currentView->SetDailyLimit(PurchaseCount(product), product.DailyLimit.value_or(0));
    _currentView->SetValue(engine::First(product.Items)->Count, product.IsDouble);
}

}  // namespace store
