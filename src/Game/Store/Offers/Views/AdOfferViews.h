#pragma once

#include <string>

#include "Game/Store/Offers/Views/OfferView.h"

namespace ui {
class Image;
}

namespace store {

class SalePrices;

// The screens of the two offers that end the interstitials.

/// One advantage on the no-ads screen.
class AdditionDescriptionLine final : public engine::Component {
public:
    void Initialize(engine::Sprite icon, const std::string& text);

private:
    engine::Ref<ui::Text> textField;
    engine::Ref<ui::Image> imageField;

    ENGINE_FIELDS(AdditionDescriptionLine, textField, imageField)
};

/// Lists the advantages of the no-ads offer.
class NoAdsOfferView final : public OfferView {
    void ShowOffer() override;

    engine::Template<AdditionDescriptionLine> additionDescriptionLinePrefab;
    engine::Ref<engine::SceneObject> additionContainer;
    engine::Ref<SalePrices> prices;

    ENGINE_FIELDS(NoAdsOfferView, additionDescriptionLinePrefab, additionContainer, prices)
};

/// Shows the remove-forced-ads offer with its skip tickets, also once it is bought.
class RemoveForcedAdsOfferView final : public OfferView {
public:
    /// Explains the tickets.
    void ShowPopup();

private:
    void ShowOffer() override;

    engine::Ref<engine::SceneObject> priceButton;
    engine::Ref<engine::SceneObject> purchasedButton;
    engine::Ref<ui::Text> skipitsCounter;
    engine::Ref<ui::Text> skipitsText;
    engine::Ref<SalePrices> prices;
    std::string popup;  // its name in "templates/popups/"
    std::string skipitsTextPattern = "Get x{0} Skip Tickets";

    ENGINE_FIELDS(RemoveForcedAdsOfferView, priceButton, purchasedButton, skipitsCounter, skipitsText, prices,
                  popup, skipitsTextPattern)
};

}  // namespace store
