/*
 * Turns an offer's configuration into the offer object of the matching class. Some kinds need the
 * configuration alone, while packs also need the product that has the offer's id. The result is
 * null for an unknown kind or a missing product, so callers have to check it.
 */
#include "Game/Store/Offers/OfferFactory.h"

#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Catalog/ProductProvider.h"

namespace store {

// `Pack` needs a constructor that takes the configuration and the product.
template <class Pack>
OfferPtr OfferFactory::CreatePack(engine::Ref<OfferConfig> config) const {
    const auto product = GetProductData(*config);
    return product ? std::make_shared<Pack>(config, product) : nullptr;
}

// The class of the configuration decides, and a new kind needs a branch of its own here. The kinds
// are final classes, so no configuration fits two branches.
OfferPtr OfferFactory::CreateOffer(engine::Ref<OfferConfig> config) const {
    if (const auto noAds = config.As<NoAdsOfferConfig>()) {
        return std::make_shared<NoAdsOffer>(noAds);
    }
    if (config.As<FirstPurchaseOfferConfig>()) {
        return CreatePack<FirstPurchasePackOffer>(config);
    }
    if (config.As<OfferWithSaleConfig>()) {
        return CreatePack<ProductPackWithSaleOffer>(config);
    }
    if (const auto timeScale = config.As<TimeScaleOfferConfig>()) {
        return std::make_shared<TimeScaleOffer>(timeScale);
    }
    if (const auto removeForcedAds = config.As<RemoveForcedAdsOfferConfig>()) {
        return std::make_shared<RemoveForcedAdsOffer>(removeForcedAds);
    }
    return nullptr;
}

std::shared_ptr<const SingleProductData> OfferFactory::GetProductData(const OfferConfig& config) const {
    for (const auto& product : _productProvider->GetOfferProducts()) {
        if (product->Id == config.id) {
            return product;
        }
    }
    // The error goes to the logger and is not thrown, so the caller gets null for this offer.
    common::Logger::LogException(engine::ArgumentNullError(
        "productModel", "Failed to get productModel for offer with id: " + config.id));
    return nullptr;
}

}  // namespace store
