#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common/Tools/Timer.h"
#include "Game/Store/Offers/Offer.h"

namespace store {

class MainScreenOfferIcon;
class NoAdsOfferIcon;
class OfferPopup;
class OfferProvider;

/// Chooses the offers of the main screen's two icons, and the one that pops up next.
class MainScreenOffer final : public engine::Component {
public:
    static constexpr float RefreshFrequencySeconds = 1;

    void ShowNextOffer();
    void CompletePurchase() { ShowNextOffer(); }

    /// Shows the rotation's next offer, if it has one, and counts the show.
    void TryShowOfferPopup();
    /// Each offer comes `showPopupCount` times in a row; after the last, this starts the rotation again.
    OfferPtr GetNextOfferToShow();
    void ShowOfferPopUp(const OfferPtr& offer);

private:
    void WhenCreated() override;
    void FirstUpdate() override { Start(ShowFirstOffers()); }
    void Update() override { _timer.Update(); }

    engine::Routine ShowFirstOffers();
    void ShowNoAdsIcon(const OfferList& available);
    void ShowOtherIcon(const OfferList& available);
    void TryShowOffer() { ShowOfferPopUp(_otherOffer); }
    void TryShowNoAdsOffer() { ShowOfferPopUp(_noAdsOffer); }
    void Refresh();

    engine::Ref<OfferProvider> offerProvider;
    engine::Ref<MainScreenOfferIcon> offerIcon;
    engine::Ref<NoAdsOfferIcon> noAdsOfferIcon;
    engine::Ref<OfferPopup> offerPopup;
    common::Timer _timer{RefreshFrequencySeconds};
    OfferPtr _otherOffer;
    OfferPtr _noAdsOffer;

    ENGINE_FIELDS(MainScreenOffer, offerProvider, offerIcon, noAdsOfferIcon, offerPopup)
};

}  // namespace store
