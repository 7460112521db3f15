/*
 * Rebuilds a pack's list by choosing a template for each item and placing the new view in the
 * container. Spells and their individual shards need a config looked up by id, while other items
 * are drawn from the item itself and the icons config.
 */
#include "Game/Store/Offers/Views/ProductsListView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Rewards/Items/SpellRewardItem.h"
#include "Game/Store/Catalog/ProductData.h"
#include "Game/Store/Catalog/ProductIconsConfig.h"
#include "Game/Store/Catalog/ProductItems.h"
#include "Game/Store/Views/ProductItemView.h"

namespace store {

ENGINE_REGISTER(ProductsListView)

void ProductsListView::SetUp(const SingleProductData& singleProductData) {
    // Clears the previous views, so a second call replaces the list instead of adding to it.
    container->DestroyChildren();
    for (const auto& item : singleProductData.Items) {
        AddItem(*item);
    }
}

void ProductsListView::AddItem(const ProductItem& item) {
    if (const auto* scroll = item.As<SpellProductItem>()) {
        if (const auto spell = FindSpell(scroll->SpellId)) {
            spellItemView.Instantiate(container)->Initialize(*spell);
        }
    } else if (const auto* shards = item.As<IndividualShardProductItem>()) {
        if (const auto spell = FindSpell(shards->SpellId)) {
            // Shards show their count; the spell view above gets no count.
            spellShardOfferItemView.Instantiate(container)->Initialize(*spell, item.Count);
        }
    } else {
        // Both templates have the same type, so the conditional yields a reference to the chosen
        // field and makes no copy.
        const auto& view = item.As<CurrencyProductItem>() ? currencyProductItemView : productItemView;
        view.Instantiate(container)->Initialize(item, *iconsConfig);
    }
}

// The null result lets `AddItem` leave out one item and go on with the rest of the pack.
engine::Ref<casting::SpellConfig> ProductsListView::FindSpell(boot::SpellId spellId) const {
    const engine::Ref<casting::SpellConfig> spell = spellCollectionConfig->GetSpell(spellId);
    if (!spell) {
        common::Logger::LogError(this, engine::Format("Unknown spell: {0}", spellId));
    }
    return spell;
}

}  // namespace store
