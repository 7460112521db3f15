/*
 * Runs a purchase in two halves that are joined by the product id. A tap starts a routine that
 * passes the price and id to the purchase processor; CompletePurchaseRoutine finds the offer by
 * that id, has it granted and updates the carousel and the main screen.
 */
#include "Game/Store/Offers/OfferPurchase.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Offers/MainScreenOffer.h"
#include "Game/Store/Offers/OfferProcessor.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/Offers/OffersSectionView.h"
#include "Game/Store/Purchasing/PurchaseProcessor.h"

namespace store {

ENGINE_REGISTER(OfferPurchase)

void OfferPurchase::OnOfferTap(const OfferPtr& offer, const Price& price) {
    if (!offer) {
        common::Logger::LogException(engine::ArgumentNullError("offer"));
        _coroutineLauncher.StopCoroutine();
        return;
    }
    // A paid offer's screens stay up while it is being granted.
    if (OfferProvider::CanPurchase(offer->GetConfig())) {
        _coroutineLauncher.StartCoroutine(*this, OnOfferTapRoutine(offer, price));
    }
}

// Offer and price are taken by value, because the routine can outlive the references given to
// OnOfferTap.
engine::Routine OfferPurchase::OnOfferTapRoutine(OfferPtr offer, Price price) {
    // Fiat puts up the shade, a free offer goes on without it, and other payment methods end here
    // before the processor is asked.
    if (price.PaymentMethod == boot::PaymentMethod::Fiat) {
        shadowHover->SetActive(true);
    } else if (price.PaymentMethod != boot::PaymentMethod::Free) {
        common::Logger::LogError(this, "Unsupported payment method.");
        co_return;
    }
    co_await purchaseProcessor->PurchaseRoutine(price, offer->Id());
}

engine::Routine OfferPurchase::CompletePurchaseRoutine(std::string productId) {
    try {
        // An error in granting is caught here so that the two screen updates below still run.
        co_await ProcessPurchaseRoutine(productId);
    } catch (const std::exception& error) {
        common::Logger::LogException(error);
    }
    offersSectionView->CompletePurchase(productId);
    mainScreenOffer->ShowNextOffer();
}

engine::Routine OfferPurchase::ProcessPurchaseRoutine(std::string productId) {
    // The whole catalogue is searched, since a one-time offer just bought may no longer count as
    // available.
    const OfferPtr* found = engine::FindIf(offerProvider->GetOffers(),
                                           [&](const OfferPtr& offer) { return offer->Id() == productId; });
    if (!found) {
        common::Logger::LogError(this, "Offer product " + productId + " does not exist.");
        co_return;
    }
    co_await offerProcessor->Process(*found);
}

}  // namespace store
