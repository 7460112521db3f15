/*
 * Fills the screens of the two offers about advertisements from their configurations. Each
 * ShowOffer asks for the offer as its own type and gives up on null; otherwise it writes texts and
 * prices into the view's parts.
 */
#include "Game/Store/Offers/Views/AdOfferViews.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Helpers/PopupHelper.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/Offers/Views/SalePrices.h"

namespace store {

ENGINE_REGISTER(AdditionDescriptionLine)
ENGINE_REGISTER(NoAdsOfferView)
ENGINE_REGISTER(RemoveForcedAdsOfferView, &RemoveForcedAdsOfferView::ShowPopup)

void AdditionDescriptionLine::Initialize(engine::Sprite icon, const std::string& text) {
    textField->SetText(text);
    imageField->SetSprite(icon);
}

void NoAdsOfferView::ShowOffer() {
    const auto* offer = OfferAs<NoAdsOffer>();
    if (!offer) {
        return;
    }
    // Old lines are cleared first, so that showing the offer again does not repeat them.
    additionContainer->DestroyChildren();
    for (const AdditionLine& line : offer->Config().additions) {
        additionDescriptionLinePrefab.Instantiate(additionContainer)->Initialize(line.icon, line.description);
    }
    prices->Show(Price());
}

void RemoveForcedAdsOfferView::ShowOffer() {
    const auto* offer = OfferAs<RemoveForcedAdsOffer>();
    if (!offer) {
        return;
    }
    // A skipitsCount of 5 gives "x5" here and, with the default pattern, "Get x5 Skip Tickets"
    // below.
    skipitsCounter->SetText(engine::Format("x{0}", offer->Config().skipitsCount));
    skipitsText->SetText(engine::Format(skipitsTextPattern, offer->Config().skipitsCount));
    prices->Show(Price());
    const bool isPurchased = OfferProvider::IsPurchased(offer->Id());
    // Both buttons are set on each call, from opposite values, so that the price gives way to the
    // purchased mark.
    purchasedButton->SetActive(isPurchased);
    priceButton->SetActive(!isPurchased);
}

void RemoveForcedAdsOfferView::ShowPopup() {
    common::Logger::LogDebug(this, "Showing popup");
    common::PopupHelper::ShowPopup(popup);
}

}  // namespace store
