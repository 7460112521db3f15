/*
 * Defines a view for bundle products that reports a tap as an event and leaves the response to its
 * subscribers. A subclass decides how product data fills the view.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace ui {
class Text;
}

namespace store {

struct Price;
class CurrencyProductItem;
class SalePrices;
class SingleProductData;

/// The base of a bundle product's view. Bind its button to `FireTap`.
class ProductBundleView : public engine::Component {
public:
    virtual void Initialize(const SingleProductData& productData) = 0;
    void FireTap() { OnTap.Raise(); }

    // Carries no argument, so a subscriber has to know for itself which product the view shows.
    engine::Event<> OnTap;
};

/// A bundle of gold and gems.
class GoldGemBundleOfferView final : public ProductBundleView {
public:
    static int GetItemCount(const std::vector<const CurrencyProductItem*>& productItems,
                            boot::CurrencyType currencyType);

    void Initialize(const SingleProductData& productData) override;
    // Fills the fields from plain values. `Initialize` ends here once it has the totals, with Soft
    // currency as gold and Hard as gems.
    void Setup(const std::string& title, const Price& price, int goldCount, int gemsCount);

private:
    engine::Ref<ui::Text> titleField;
    engine::Ref<ui::Text> goldCountField;
    engine::Ref<ui::Text> gemsCountField;
    engine::Ref<SalePrices> prices;

    ENGINE_FIELDS(GoldGemBundleOfferView, titleField, goldCountField, gemsCountField, prices)
};

}  // namespace store
