/*
 * Splits one flat list of packs into the catalogue's lists by section, and gathers the ids of the
 * packs that are paid for in one given way.
 */
#include "Game/Store/Catalog/ProductsConfig.h"

#include "Engine/Assets/Register.h"
#include "Game/Store/Catalog/GemBundleOffersConfig.h"

namespace store {

ENGINE_REGISTER(ProductsConfig)

std::vector<std::string> ProductsConfig::GetProductIds(boot::PaymentMethod paymentMethod) const {
    std::vector<std::string> ids;
    // The ids keep the order of these lists, and of the packs within each.
    for (const auto* packs : {&goldProducts, &gemProducts, &chestProducts, &offerProducts, &bundles,
                              &blueprintProducts, &skipitsProducts}) {
        for (const ProductPack& pack : *packs) {
            if (pack.paymentMethod == paymentMethod) {
                ids.push_back(pack.id);
            }
        }
    }
    return ids;
}

void ProductsConfig::SetProducts(const std::vector<ProductPack>& products) {
    // Captured by copy, so `products` may itself be one of the lists assigned below. Packs of a
    // section not asked for here, such as Blueprints, are dropped.
    const auto packsOf = [products](boot::StoreSectionType section) {
        std::vector<ProductPack> packs = products;
        std::erase_if(packs, [&](const ProductPack& pack) { return pack.section != section; });
        return packs;
    };
    goldProducts = packsOf(boot::StoreSectionType::Gold);
    gemProducts = packsOf(boot::StoreSectionType::Gems);
    chestProducts = packsOf(boot::StoreSectionType::Chests);
    adProducts = packsOf(boot::StoreSectionType::Advertising);
}

}  // namespace store
