/*
 * Passes one colour scheme on to a list of switchers, in list order, so that they change together.
 */
#include "Game/Store/Offers/Views/OfferArtSwitchers/OfferUIArtSwitcher.h"

#include "Engine/Assets/Register.h"

namespace store {

ENGINE_REGISTER(OfferUIArtSwitcher, &OfferUIArtSwitcher::SetOrange, &OfferUIArtSwitcher::SetGreen,
                &OfferUIArtSwitcher::SetPurple)
ENGINE_REGISTER(ColorOfferSwitcher)
ENGINE_REGISTER(ImageOfferSwitcher)

void OfferUIArtSwitcher::SetState(OfferUIArtType value) {
    // An empty list is fine, but a switcher that leads back to this one would recurse without end.
    for (const auto& switcher : switchers) {
        switcher->SetState(value);
    }
}

}  // namespace store
