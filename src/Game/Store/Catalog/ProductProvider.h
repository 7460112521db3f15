#pragma once

#include <span>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Game/Store/Catalog/GemBundleOffersConfig.h"

namespace store {

class ProductsConfig;

/// Makes the catalogue's products, each once: whoever asks gets the same object for an id, and of two
/// definitions of an id the one read first wins.
class ProductProvider final : public engine::Component {
public:
    /// Everything made so far.
    const engine::OrderedMap<std::string, SingleProductPtr>& Products() const { return _products; }
    const engine::OrderedMap<std::string, SeriesProductPtr>& SeriesProducts() const {
        return _seriesProducts;
    }

    // A section's series and single products, cheapest first.
    std::vector<ProductPtr> GetGoldProducts();
    std::vector<ProductPtr> GetGemProducts();
    std::vector<ProductPtr> GetChestProducts();
    std::vector<ProductPtr> GetBlueprintProducts();
    std::vector<ProductPtr> GetSkipitsProducts();
    std::vector<SingleProductPtr> GetBundleProducts();

    /// A free one is listed twice.
    std::vector<SingleProductPtr> GetOfferProducts();
    std::vector<SingleProductPtr> GetSurpriseProducts();
    int SurpriseDelayMinutes() const;
    int SurpriseDelaySeconds() const;
    AdSeriesModel CreateAdSeries();
    std::vector<GemBundleOfferModel> CreateGemBundleOffers();
    std::optional<GemBundleOfferData> TryGetGemBundleByProductId(const std::string& productId) const;

    static Price CreatePrice(const std::string& productId, int priceRaw, float salePercents,
                             boot::PaymentMethod paymentMethod);

private:
    void WhenCreated() override;

    /// These two leave out what costs money; an error is logged and ends the list early.
    std::vector<SeriesProductPtr> CreateProducts(const std::vector<SeriesProductPack>& seriesPacks);
    std::vector<SingleProductPtr> CreateProducts(const std::vector<ProductPack>& packs);
    /// Only what is free or costs money.
    std::vector<SingleProductPtr> CreateStoreProducts(const std::vector<ProductPack>& packs);
    std::vector<ProductPtr> ListSection(boot::StoreSectionType section,
                                        const std::vector<SingleProductPtr>& products);

    SingleProductPtr GetOrCreateProductFromConfig(const ProductPack& pack);
    SeriesProductPtr GetOrCreateProductSeriesFromConfig(const SeriesProductPack& seriesPack);
    SingleProductPtr GetOrCreateGemBundleConfig(const GemBundlePurchaseOption& option,
                                                const GemsBundleItem& gemBundle);
    std::span<const GemBundleOfferData> GemBundles() const;

    engine::Ref<ProductsConfig> productsConfig;
    engine::OrderedMap<std::string, SingleProductPtr> _products;
    engine::OrderedMap<std::string, SeriesProductPtr> _seriesProducts;

    ENGINE_FIELDS(ProductProvider, productsConfig)
};

}  // namespace store
