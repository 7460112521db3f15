/*
 * Answers the channel's requests while enabled: an offer that may be shown is looked up in the
 * catalogue and passed to the popup.
 */
#include "Game/Store/Offers/SpellBookOffer.h"

#include "Engine/Assets/Register.h"
#include "Game/Store/Offers/OfferPopup.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/Offers/SpellBookOfferRequestChannel.h"

namespace store {

ENGINE_REGISTER(SpellBookOffer)

void SpellBookOffer::WhenEnabled() {
    spellBookOfferRequestChannel->OfferRequested.SubscribeWhileEnabled(this, &SpellBookOffer::ShowOfferPopUp);
}

void SpellBookOffer::ShowOfferPopUp(engine::Ref<OfferConfig> offerConfig) {
    if (!offerConfig || !offerProvider->CanShowOffer(*offerConfig)) {
        return;
    }
    // A configuration can pass CanShowOffer and still have no offer in the catalogue, which gives
    // null here.
    if (const OfferPtr offer = offerProvider->TryCreateOffer(*offerConfig)) {
        offerPopup->InitializeAndShow(offer, "spellbook");
    }
}

}  // namespace store
