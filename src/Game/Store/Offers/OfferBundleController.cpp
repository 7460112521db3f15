/*
 * Ties one configured offer to its view. `Initialize` looks the offer up by id among the available
 * ones, and shows this object only if it is there. Later refreshes go on to the view while both
 * are live, and a successful purchase hides the object.
 */
#include "Game/Store/Offers/OfferBundleController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/Offers/Views/CustomOffers/CustomOfferView.h"
#include "Game/Store/Purchasing/PurchaseProcessor.h"

namespace store {

ENGINE_REGISTER(OfferBundleController)

void OfferBundleController::Initialize() {
    const OfferList available = boot::MetaGameContext::Instance()->OfferProvider()->GetAvailableOffers();
    const OfferPtr* found =
        engine::FindIf(available, [this](const OfferPtr& offer) { return offer->Id() == offerConfig->id; });
    // An offer that is not available leaves the view without new data, which is why the object is
    // hidden below.
    if (found) {
        customOfferView->Initialize(*found);
    }
    SetVisible(found != nullptr);
}

void OfferBundleController::Refresh() {
    if (IsLive() && customOfferView->IsLive()) {
        customOfferView->Refresh();
    }
}

void OfferBundleController::OnPurchaseComplete(const PurchaseResult& result) {
    // Offer and product share one id. A failed purchase, or one of another product, changes
    // nothing here.
    if (result.Success && result.ProductId == offerConfig->id) {
        SetVisible(false);
    }
}

}  // namespace store
