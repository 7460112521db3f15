#pragma once

#include <memory>

#include "Game/Store/Offers/Offer.h"

namespace store {

class ProductProvider;

/// Makes the offer that a configuration describes.
class OfferFactory {
public:
    explicit OfferFactory(engine::Ref<ProductProvider> productProvider) : _productProvider(productProvider) {}

    /// Null for an unknown kind, and for a pack without a product.
    OfferPtr CreateOffer(engine::Ref<OfferConfig> config) const;
    /// Logs an error and gives null when no offer product has the offer's id.
    std::shared_ptr<const SingleProductData> GetProductData(const OfferConfig& config) const;

private:
    template <class Pack>
    OfferPtr CreatePack(engine::Ref<OfferConfig> config) const;

    engine::Ref<ProductProvider> _productProvider;
};

}  // namespace store
