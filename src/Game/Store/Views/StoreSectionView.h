#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Store/Purchasing/DailyLimitValidators.h"
#include "Game/Store/Views/ProductViewBase.h"

namespace store {

/// A section of the shop page: one card a product, each with its timer.
class StoreSectionView final : public engine::Component {
public:
    void Initialize(const std::vector<ProductPtr>& products) {
        InstantiateProductViews(products, productsContainer);
    }
    void InstantiateProductViews(const std::vector<ProductPtr>& products,
                                 engine::Ref<engine::SceneObject> parent);
    void Refresh();

    /// Runs the card's timer while its product waits for a delay or for its daily limit to lift.
    static void UpdateViewState(ProductViewBase& card);
    /// `delay` counts from the product's last purchase.
    static void UpdateTimer(ProductViewBase& card, std::chrono::seconds delay);
    static ProductViewState GetViewStateFromPaymentMethod(boot::PaymentMethod paymentMethod);

    engine::Event<ProductPtr> OnProductTap;

private:
    const engine::Template<ProductViewBase>& GetPrefab(const ProductDataBase& product) const;
    void AddCard(const ProductPtr& product, engine::Ref<engine::SceneObject> parent);

    engine::Ref<engine::SceneObject> productsContainer;
    engine::Template<ProductViewBase> productViewPrefab;
    engine::Template<ProductViewBase> productSeriesViewPrefab;
    ProductSeriesDailyLimitValidator _productSeriesDailyLimitValidator;
    std::vector<engine::Ref<ProductViewBase>> _productViews;

    ENGINE_FIELDS(StoreSectionView, productsContainer, productViewPrefab, productSeriesViewPrefab)
};

}  // namespace store
