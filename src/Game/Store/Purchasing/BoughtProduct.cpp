/*
 * Reduces a product to its payment method, its section and one chest type for each chest item, in
 * order and with repeats kept. The list stays empty without chests.
 */
#include "Game/Store/Purchasing/BoughtProduct.h"

#include "Game/Store/Catalog/ProductData.h"

namespace store {

quests::BoughtProduct ToBoughtProduct(const SingleProductData& product) {
    quests::BoughtProduct bought{product.Price.PaymentMethod, product.SectionType, {}};
    for (const auto& item : product.Items) {
        if (const auto* chest = item->As<ChestProductItem>()) {
            bought.chests.push_back(chest->ChestType);
        }
    }
    return bought;
}

}  // namespace store
