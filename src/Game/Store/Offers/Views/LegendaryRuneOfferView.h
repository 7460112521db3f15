#pragma once

#include <string>

#include "Game/Store/Offers/Views/OfferView.h"

namespace store {

class SalePrices;

/// The screen of a pack that holds a gem. It throws for any other offer.
class LegendaryRuneOfferView final : public OfferView {
public:
    /// The offer's description, with the two values of its gem for {0} and {1}.
    static std::string Describe(const store::Offer& offer);

private:
    void ShowOffer() override;

    engine::Ref<SalePrices> prices;
    engine::Ref<ui::Text> descriptionField;

    ENGINE_FIELDS(LegendaryRuneOfferView, prices, descriptionField)
};

}  // namespace store
