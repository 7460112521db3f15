/*
 * Builds the list of offers from configuration once, then answers which of them may be shown, may
 * be bought or have been bought. Those answers are worked out anew at each call from the player's
 * purchases, advertising state and cards, while the list stays as first built. Lookups hand out
 * the list's own shared offers.
 */
#include "Game/Store/Offers/OfferProvider.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Catalog/ProductItems.h"
#include "Game/Store/Catalog/ProductProvider.h"
#include "Game/Store/Offers/OfferFactory.h"

namespace store {

ENGINE_REGISTER(OfferProvider)

namespace {

template <class Kind>
bool Is(const OfferConfig& config) {
    return dynamic_cast<const Kind*>(&config) != nullptr;
}

}  // namespace

const OfferList& OfferProvider::GetOffers() {
    // Nothing resets _offers afterwards, so a later change of the interstitial setting leaves the
    // list as it is.
    if (!_offers) {
        _offers = CreateOffers();
    }
    return *_offers;
}

OfferList OfferProvider::CreateOffers() const {
    const OfferFactory factory(productProvider);
    const bool hasInterstitials = boot::AppSettingsConfig::GetBool(boot::AppSettingsKey::EnableInterstitial);
    OfferList offers;
    for (const engine::Ref<OfferConfig>& config : offersConfig->offers) {
        if (!hasInterstitials && (Is<NoAdsOfferConfig>(*config) || Is<RemoveForcedAdsOfferConfig>(*config))) {
            continue;
        }
        if (OfferPtr offer = factory.CreateOffer(config)) {
            offers.push_back(std::move(offer));
        } else {
            common::Logger::LogError(this, "Failed to create offer from config with id: " + config->id);
        }
    }
    return offers;
}

OfferList OfferProvider::GetAvailableOffers() {
    // A copy is filtered, which leaves the cached catalogue whole.
    OfferList offers = GetOffers();
    std::erase_if(offers, [this](const OfferPtr& offer) { return !CanShowOffer(offer->GetConfig()); });
    return offers;
}

OfferPtr OfferProvider::TryCreateOffer(const OfferConfig& offerConfig) {
    // Configurations are matched by address: a separate object with an equal id finds nothing.
    const OfferPtr* found = engine::FindIf(
        GetOffers(), [&](const OfferPtr& offer) { return &offer->GetConfig() == &offerConfig; });
    return found ? *found : nullptr;
}

bool OfferProvider::CanShowOffer(const OfferConfig& offerConfig) const {
    const boot::AdvertisingModel& advertising = boot::GameDataService::Instance().Advertising();
    if (Is<NoAdsOfferConfig>(offerConfig)) {
        return false;
    }
    if (Is<RemoveForcedAdsOfferConfig>(offerConfig)) {
        // One purchase among lockOfferIds hides the offer. CanPurchase is not asked, so this check
        // does not look at whether the offer itself was bought.
        return std::ranges::none_of(offerConfig.lockOfferIds, IsPurchased) &&
               advertising.IsInterstitialShown();
    }
    if (Is<OfferWithSaleConfig>(offerConfig)) {
        // The offer's id doubles as the id of its product.
        return CanPurchase(offerConfig) && SellsOnlyLockedSpells(offerConfig.id);
    }
    if (Is<TimeScaleOfferConfig>(offerConfig)) {
        return CanPurchase(offerConfig) && !advertising.IsTimeScalePurchased();
    }
    return CanPurchase(offerConfig);
}

bool OfferProvider::SellsOnlyLockedSpells(const std::string& productId) const {
    const auto* product = productProvider->Products().Find(productId);
    boot::CardProgressModel& cards = boot::GameDataService::Instance().CardProgress();
    // A missing product gives false, while a product without spells passes, since all_of holds for
    // an empty range. If one spell out of three is not Locked, the offer is refused.
    return product &&
           std::ranges::all_of((*product)->ItemsOf<SpellProductItem>(), [&](const SpellProductItem* item) {
               return cards.GetCardProgress(item->SpellId).State == boot::CardState::Locked;
           });
}

bool OfferProvider::CanPurchase(const OfferConfig& offerConfig) {
    // A repeatable offer passes whatever its history; a one-time offer passes until a purchase is
    // recorded.
    return !offerConfig.isOneTimeOffer || !IsPurchased(offerConfig.id);
}

bool OfferProvider::IsPurchased(const std::string& offerId) {
    return boot::GameDataService::Instance().Products().GetProductPurchaseTime(offerId).has_value();
}

Price OfferProvider::CreatePrice(const OfferConfig& offerConfig) {
    return ProductProvider::CreatePrice(offerConfig.id, offerConfig.price, offerConfig.salePercents,
                                        offerConfig.paymentMethod);
}

}  // namespace store
