#pragma once

#include "Game/Store/Offers/Views/OfferView.h"

namespace store {

class ProductsConfig;
class ProductsListView;
class SalePrices;

// The screens that list a pack's contents and count its period down.

/// The screen of any pack.
class ProductOfferView : public OfferView {
public:
    void Refresh() override;

protected:
    void ShowOffer() override;

private:
    engine::Ref<SalePrices> prices;
    engine::Ref<TimerView> timerView;
    engine::Ref<ProductsListView> productsListView;

    ENGINE_FIELDS(ProductOfferView, prices, timerView, productsListView)
};

/// The same, for discounted packs only.
class OfferWithSaleView final : public ProductOfferView {
    void ShowOffer() override;
};

/// The gift for a first purchase. In the shop it can be collected after one; the popup only leads there.
class FirstPurchaseOfferView final : public OfferView {
public:
    void Refresh() override;
    bool IsAnyFiatProductPurchased() const;

private:
    void ShowOffer() override;

    engine::Ref<ui::Text> offerDescription;
    engine::Ref<ProductsListView> productsListView;
    engine::Ref<ProductsConfig> productsConfig;
    engine::Ref<engine::SceneObject> collectButton;
    engine::Ref<engine::SceneObject> goToShopButton;
    engine::Ref<TimerView> timerView;
    bool _isConditionComplete = false;

    ENGINE_FIELDS(FirstPurchaseOfferView, offerDescription, productsListView, productsConfig, collectButton,
                  goToShopButton, timerView)
};

}  // namespace store
