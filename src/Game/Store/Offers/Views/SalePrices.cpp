/*
 * Shows a price and the one that `GetPriceWithSale` derives from it, and puts both views in the
 * price state.
 */
#include "Game/Store/Offers/Views/SalePrices.h"

#include "Engine/Assets/Register.h"
#include "Game/Store/Catalog/Price.h"
#include "Game/Store/Views/PriceView.h"

namespace store {

ENGINE_REGISTER(SalePrices)

void SalePrices::Show(const Price& price) {
    priceView->SetPrice(price);
    priceView->SetState(ProductViewState::Price);
    salePriceView->SetPrice(price.GetPriceWithSale());
    salePriceView->SetState(ProductViewState::Price);
}

}  // namespace store
