#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"
#include "Game/Store/Catalog/Price.h"
#include "Game/Store/Offers/Offer.h"

namespace store {

class MainScreenOffer;
class OfferProcessor;
class OfferProvider;
class OffersSectionView;
class PurchaseProcessor;

/// Buys an offer for whichever screen shows it, and has it granted once the store reports the payment.
class OfferPurchase final : public engine::Component {
public:
    /// Ignored while another purchase runs, and for a one-time offer that is already paid for.
    void OnOfferTap(const OfferPtr& offer, const Price& price);
    /// Grants the offer and brings its screens up to date, even if granting fails.
    engine::Routine CompletePurchaseRoutine(std::string productId);

private:
    engine::Routine OnOfferTapRoutine(OfferPtr offer, Price price);
    engine::Routine ProcessPurchaseRoutine(std::string productId);

    engine::Ref<OfferProvider> offerProvider;
    engine::Ref<OfferProcessor> offerProcessor;
    engine::Ref<PurchaseProcessor> purchaseProcessor;
    engine::Ref<engine::SceneObject> shadowHover;  // the store's, which hides it again
    engine::Ref<OffersSectionView> offersSectionView;
    engine::Ref<MainScreenOffer> mainScreenOffer;
    common::ProtectedCoroutineLauncher _coroutineLauncher;

    ENGINE_FIELDS(OfferPurchase, offerProvider, offerProcessor, purchaseProcessor, shadowHover,
                  offersSectionView, mainScreenOffer)
};

}  // namespace store
