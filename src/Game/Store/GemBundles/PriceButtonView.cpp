/*
 * Fills a button's title and the price display under it. `PriceButtonView` turns the price into
 * text and looks up the picture for its payment method, then hands both to `SimplePriceView`,
 * which hides the parts that are empty.
 */
#include "Game/Store/GemBundles/PriceButtonView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Store/Catalog/Price.h"
#include "Game/Store/Catalog/ProductIconsConfig.h"

namespace store {

ENGINE_REGISTER(SimplePriceView)
ENGINE_REGISTER(PriceButtonView)

void SimplePriceView::Setup(const std::string& price, const engine::Sprite& currencyIcon,
                            const std::string& salePrice) {
    priceTextField->SetText(price);
    currencyIconField->SetSprite(currencyIcon);
    // Set on each call, in both directions, so a view used again for another price regains a
    // picture hidden earlier.
    currencyIconField->Owner().SetActive(static_cast<bool>(currencyIcon));
    saleTextField->SetText(salePrice);
    saleLine->SetActive(!salePrice.empty());
}

void PriceButtonView::Setup(const std::string& title, const Price& price, const std::string& salePrice) {
    titleTextField->SetText(title);
    priceView->Setup(price.ToString(), productIconsConfig->TryGetIconForPaymentMethod(price.PaymentMethod),
                     salePrice);
}

}  // namespace store
