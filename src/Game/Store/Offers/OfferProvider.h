#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Store/Catalog/Price.h"
#include "Game/Store/Offers/Offer.h"

namespace store {

class ProductProvider;

/// The catalogue of offers: which exist, which may be shown now and which may still be bought.
class OfferProvider final : public engine::Component {
public:
    /// Built on first use. It lacks the offers about advertisements if interstitials are off at that moment.
    const OfferList& GetOffers();
    /// Those that may be shown now, in the catalogue's order.
    OfferList GetAvailableOffers();
    /// The catalogue's offer of this very configuration, or null.
    OfferPtr TryCreateOffer(const OfferConfig& offerConfig);

    bool CanShowOffer(const OfferConfig& offerConfig) const;
    static bool CanPurchase(const OfferConfig& offerConfig);
    static bool IsPurchased(const std::string& offerId);
    static Price CreatePrice(const OfferConfig& offerConfig);

private:
    OfferList CreateOffers() const;
    bool SellsOnlyLockedSpells(const std::string& productId) const;

    engine::Ref<OffersConfig> offersConfig;
    engine::Ref<ProductProvider> productProvider;
    std::optional<OfferList> _offers;

    ENGINE_FIELDS(OfferProvider, offersConfig, productProvider)
};

}  // namespace store
