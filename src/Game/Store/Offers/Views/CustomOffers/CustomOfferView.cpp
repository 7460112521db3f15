/*
 * Fills a shop view for one offer, the subclass's part first and then the title and prices, and
 * hands a tap, with the price worked out here, to the purchase service.
 */
#include "Game/Store/Offers/Views/CustomOffers/CustomOfferView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/Offers/OfferPurchase.h"
#include "Game/Store/Offers/Views/SalePrices.h"

namespace store {

ENGINE_REGISTER(CustomOfferView, &CustomOfferView::FireTap)

void CustomOfferView::Initialize(const OfferPtr& offer) {
    // Comes before `_offer` is stored: if it throws, a fresh view keeps a null offer and `FireTap`
    // does nothing.
    ShowOffer(*offer);
    _offer = offer;
    _price = OfferProvider::CreatePrice(offer->GetConfig());
    titleField->SetText(offer->GetConfig().title);
    prices->Show(_price);
}

void CustomOfferView::FireTap() {
    if (_offer) {
        boot::MetaGameContext::Instance()->OfferPurchase()->OnOfferTap(_offer, _price);
    }
}

}  // namespace store
