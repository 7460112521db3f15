#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"
#include "Game/Store/Catalog/ProductData.h"
#include "Game/Store/Catalog/ProductPack.h"

namespace store {

class GemBundleOfferView;

/// One way to open a gem bundle's chest.
struct GemBundlePurchaseOption {
    std::string productId;
    std::string buttonTitle;
    int openCount = 0;  // chests for one purchase
    boot::PaymentMethod paymentMethod{};
    int price = 0;
    std::string salePrice;  // shown as the old price
    int dailyLimit = 0;

    ENGINE_FIELDS(GemBundlePurchaseOption, productId, buttonTitle, openCount, paymentMethod, price, salePrice,
                  dailyLimit)
};

/// A chest of gear gems.
struct GemBundleOfferData {
    std::string bundleId;
    std::string title;
    std::string description;  // {0} is the number of chests left until the guaranteed gem
    tutorial::UIAnchorType uiAnchor{};
    int grantedOpenNumber = 0;  // every so many chests hold a gem of `grantedRarity`
    boot::RareType grantedRarity{};
    bool isBestChoice = false;
    std::vector<GemBundlePurchaseOption> purchaseOptions;
    GemsBundleItem gemBundleItem;
    engine::Template<GemBundleOfferView> prefab;  // its card
    engine::Sprite chestIcon;

    ENGINE_FIELDS(GemBundleOfferData, bundleId, title, description, uiAnchor, grantedOpenNumber,
                  grantedRarity, isBestChoice, purchaseOptions, gemBundleItem, prefab, chestIcon)
};

/// The gem bundles of the store, in the order in which they are shown.
class GemBundleOffersConfig final : public engine::Asset {
public:
    std::vector<GemBundleOfferData> gemBundleOffers;

    ENGINE_FIELDS(GemBundleOffersConfig, gemBundleOffers)
};

struct GemBundleProductModel {
    SingleProductPtr ProductData;
    GemBundlePurchaseOption BundleData;
};

/// A gem bundle with the products of its purchase options.
struct GemBundleOfferModel {
    std::string BundleId;
    store::GemBundleOfferData GemBundleOfferData;
    std::vector<GemBundleProductModel> Products;
    std::optional<tutorial::UIAnchorType> UIAnchor;
};

}  // namespace store
