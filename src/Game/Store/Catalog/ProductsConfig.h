#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Store/Catalog/ProductPack.h"

namespace store {

class GemBundleOffersConfig;

/// The catalogue: everything that the store and the offers sell.
class ProductsConfig final : public engine::Asset {
public:
    /// Of the sections, the offers and the bundles; an id that two lists hold comes twice.
    std::vector<std::string> GetProductIds(boot::PaymentMethod paymentMethod) const;

    /// For filling the catalogue from a sheet: replaces the gold, gem, chest and ad products by section.
    void SetProducts(const std::vector<ProductPack>& products);
    void SetAdSeriesItem(AdSeriesItem item) { adSeriesItem = std::move(item); }

    std::vector<ProductPack>
        goldProducts;                      // never `Fiat`, like chests, ads, surprises, series and blueprints
    std::vector<ProductPack> gemProducts;  // only `Free` or `Fiat`, like bundles and skip tickets
    std::vector<ProductPack> chestProducts;
    std::vector<ProductPack> adProducts;  // no section lists them
    std::vector<ProductPack> surpriseProducts;
    std::vector<ProductPack> offerProducts;
    std::vector<SeriesProductPack> seriesProductPacks;
    std::vector<ProductPack> bundles;
    std::vector<ProductPack> blueprintProducts;
    std::vector<ProductPack> skipitsProducts;
    AdSeriesItem adSeriesItem;
    engine::OptionalRef<GemBundleOffersConfig> gemBundleOffersConfig;
    int surpriseDelayMinutes = 0;
    int surpriseDelaySeconds = 0;

    ENGINE_FIELDS(ProductsConfig, goldProducts, gemProducts, chestProducts, adProducts, surpriseProducts,
                  offerProducts, seriesProductPacks, bundles, blueprintProducts, skipitsProducts,
                  adSeriesItem, gemBundleOffersConfig, surpriseDelayMinutes, surpriseDelaySeconds)
};

}  // namespace store
