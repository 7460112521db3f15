#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Game/Common/Tools/UtcTime.h"
#include "Game/Store/Offers/OfferConfig.h"

namespace store {

class SingleProductData;

/// A special offer as the game holds it. It never changes; its class tells what it grants.
class Offer {
public:
    virtual ~Offer() = default;

    const OfferConfig& GetConfig() const { return *_config; }
    const std::string& Id() const { return _config->id; }

protected:
    explicit Offer(engine::Ref<OfferConfig> config) : _config(config) {}

private:
    engine::Ref<OfferConfig> _config;
};

using OfferPtr = std::shared_ptr<const Offer>;
using OfferList = std::vector<OfferPtr>;

/// An offer that is all in its configuration.
template <class Kind>
class ConfiguredOffer final : public Offer {
public:
    explicit ConfiguredOffer(engine::Ref<Kind> config) : Offer(config) {}

    const Kind& Config() const { return static_cast<const Kind&>(GetConfig()); }
};

using NoAdsOffer = ConfiguredOffer<NoAdsOfferConfig>;
using RemoveForcedAdsOffer = ConfiguredOffer<RemoveForcedAdsOfferConfig>;
using TimeScaleOffer = ConfiguredOffer<TimeScaleOfferConfig>;

/// An offer of a product's items. Its countdown runs in rolling periods, whose end changes nothing else.
class ProductPackOffer : public Offer {
public:
    ProductPackOffer(engine::Ref<OfferConfig> config, std::shared_ptr<const SingleProductData> productData)
        : Offer(config), ProductData(std::move(productData)) {}

    /// The product's first purchase delay, or zero.
    std::chrono::seconds Period() const;
    /// Now, for an offer whose first period has not begun.
    common::UtcTime PeriodStart() const;

    const std::shared_ptr<const SingleProductData> ProductData;
};

class FirstPurchasePackOffer final : public ProductPackOffer {
public:
    using ProductPackOffer::ProductPackOffer;
};

class ProductPackWithSaleOffer final : public ProductPackOffer {
public:
    using ProductPackOffer::ProductPackOffer;
};

}  // namespace store
