/*
 * Fills the product cards and reports their taps. Initialize checks the product's type, stores it
 * through ShowTitleAndPrice and builds the item views. SetState then spreads a state over the
 * price, the background and the collected icon, while Tap raises the stored product.
 */
#include "Game/Store/Views/ProductCards.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Text/RichText.h"
#include "Engine/Ui/Text.h"
#include "Game/Store/Catalog/ProductIconsConfig.h"
#include "Game/Store/Views/DoubleValueView.h"
#include "Game/Store/Views/ProductItemView.h"
#include "Game/Store/Views/ProductPackBackground.h"

namespace store {

ENGINE_REGISTER(SingleProductView, &SingleProductView::Tap)
ENGINE_REGISTER(DailyLimitSingleProductView, &DailyLimitSingleProductView::Tap)
ENGINE_REGISTER(ProductPackView, &ProductPackView::Tap)

void PricedProductView::SetState(ProductViewState state) {
    _viewState = state;
    priceView->SetState(state);
    // The background needs the payment method, so a state set before a product is stored leaves it
    // unchanged.
    if (background && _productDataModel) {
        background->UpdateState(_productDataModel->Price.PaymentMethod, state);
    }
    if (collectedIcon) {
        collectedIcon->SetActive(ShowsCollectedIcon(state));
    }
}

void PricedProductView::Tap() {
    engine::Guarded([this] {
        engine::Require(_productDataModel, "ProductDataModel");
        // Only Timer blocks the tap; a Collected card still raises it.
        if (_viewState != ProductViewState::Timer) {
            OnTap.Raise(_productDataModel);
        }
    });
}

void PricedProductView::ShowTitleAndPrice(const SingleProductPtr& product) {
    _productDataModel = product;
    titleField->SetText(product->Name);
    priceView->SetPrice(product->Price);
}

void SingleProductView::Initialize(const ProductPtr& productData) {
    engine::Guarded([&] {
        const SingleProductPtr product = Expect<SingleProductData>(productData);
        ShowTitleAndPrice(product);
        // Further items of the product are not shown on this card.
        productItemView->Initialize(*engine::First(product->Items), *iconsConfig);
        if (bestChoiceIcon) {
            bestChoiceIcon->SetActive(product->IsBestChoice);
        }
    });
}

void DailyLimitSingleProductView::SetDailyLimit(int purchaseCount, int dailyLimit) {
    // With a limit of 5, 3 purchases give a white 2/5, and 5 purchases give a red 0/5.
    const engine::Color color = purchaseCount < dailyLimit ? dailyLimitWhiteText : dailyLimitRedText;
    // A limit of 0 stands for no limit to show, so the whole label is hidden.
    dailyLimitContainer->SetActive(dailyLimit > 0);
    // The lower bound of 0 keeps a count above the limit, such as 6 of 5, from showing a negative
    // remainder.
    dailyLimitField->SetText(engine::Format(dailyLimitTemplate, engine::RichText::ColorDigits(color),
                                            std::max(dailyLimit - purchaseCount, 0), dailyLimit));
}

void DailyLimitSingleProductView::SetValue(int baseValue, bool isDoubleValue) {
    doubleValueView->SetValue(baseValue, isDoubleValue);
}

void ProductPackView::Initialize(const ProductPtr& productData) {
    const SingleProductPtr product = Expect<SingleProductData>(productData);
    ShowTitleAndPrice(product);
    // Cards can be filled again, so the item views of the earlier product are removed first.
    itemsContainer->DestroyChildren();
    for (const auto& item : product->Items) {
        productItemViewPrefab.Instantiate(itemsContainer)->Initialize(*item, *iconsConfig);
    }
}

}  // namespace store
