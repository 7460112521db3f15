/*
 * Builds a gem pack's description from its text template and the gem's table row, then shows it
 * with the price.
 */
#include "Game/Store/Offers/Views/LegendaryRuneOfferView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Hero/GemsSystem/GemProvider.h"
#include "Game/Store/Catalog/ProductData.h"
#include "Game/Store/Catalog/ProductItems.h"
#include "Game/Store/Offers/Views/SalePrices.h"

namespace store {

ENGINE_REGISTER(LegendaryRuneOfferView)

std::string LegendaryRuneOfferView::Describe(const store::Offer& offer) {
    const auto* pack = dynamic_cast<const ProductPackOffer*>(&offer);
    if (!pack) {
        throw engine::InvalidCastError("offer");
    }
    // Only the first gem counts; further ones in the pack do not affect the text.
    const auto gems = pack->ProductData->ItemsOf<GemProductItem>();
    if (gems.empty()) {
        throw engine::ArgumentError("offer", "No gem product item found");
    }
    const hero::GemRow* row = hero::GemProvider::GetGemRow(gems.front()->GemId);
    if (!row) {
        throw engine::KeyNotFoundError("Unknown gem: " + gems.front()->GemId);
    }
    // For values 10 and 5, a description of "+{0} and +{1}" becomes "+10 and +5".
    return engine::Format(offer.GetConfig().description, row->value, row->value2);
}

void LegendaryRuneOfferView::ShowOffer() {
    // Throws for an unsuitable offer before the prices are touched.
    descriptionField->SetText(Describe(*Offer()));
    prices->Show(Price());
}

}  // namespace store
