/*
 * Turns a product's currency items into one gold total and one gem total, and shows them with its
 * name and price.
 */
#include "Game/Store/Offers/Views/CustomOffers/ProductBundleView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Text.h"
#include "Game/Store/Catalog/ProductData.h"
#include "Game/Store/Catalog/ProductItems.h"
#include "Game/Store/Offers/Views/SalePrices.h"

namespace store {

ENGINE_REGISTER(ProductBundleView, &ProductBundleView::FireTap)
ENGINE_REGISTER(GoldGemBundleOfferView)

void GoldGemBundleOfferView::Initialize(const SingleProductData& productData) {
    // Items that are not currency are dropped here, so they do not appear in the view.
    const auto items = productData.ItemsOf<CurrencyProductItem>();
    Setup(productData.Name, productData.Price, GetItemCount(items, boot::CurrencyType::Soft),
          GetItemCount(items, boot::CurrencyType::Hard));
}

// Adds up all entries of one currency, so a product may list it more than once: Soft 100, Hard 5
// and Soft 50 give 150 for Soft and 5 for Hard. No match gives 0. Entries must not be null.
int GoldGemBundleOfferView::GetItemCount(const std::vector<const CurrencyProductItem*>& productItems,
                                         boot::CurrencyType currencyType) {
    int count = 0;
    for (const CurrencyProductItem* item : productItems) {
        count += item->CurrencyType == currencyType ? item->Count : 0;
    }
    return count;
}

void GoldGemBundleOfferView::Setup(const std::string& title, const Price& price, int goldCount,
                                   int gemsCount) {
    titleField->SetText(title);
    goldCountField->SetText(std::to_string(goldCount));
    gemsCountField->SetText(std::to_string(gemsCount));
    prices->Show(price);
}

}  // namespace store
