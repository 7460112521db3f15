#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Store/Catalog/Price.h"
#include "Game/Store/Offers/Offer.h"

namespace ui {
class Text;
}

namespace store {

class SalePrices;

/// The base of a view that the shop page holds for one particular offer. Bind its button to `FireTap`.
class CustomOfferView : public engine::Component {
public:
    void Initialize(const OfferPtr& offer);
    /// Called every second.
    virtual void Refresh() {}
    /// Buys the offer, unless the kind of view has another way.
    virtual void FireTap();

protected:
    /// Fills in all but the title and the prices. It throws for an offer that it cannot show.
    virtual void ShowOffer(const Offer& offer) = 0;

    OfferPtr _offer;

private:
    engine::Ref<ui::Text> titleField;
    engine::Ref<SalePrices> prices;
    Price _price;

    ENGINE_FIELDS(CustomOfferView, titleField, prices)
};

}  // namespace store
