/*
 * Declares a list that turns a product's items into child views, with one template for each way of
 * drawing an item.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace casting {
class SpellCollectionConfig;
class SpellConfig;
}  // namespace casting

namespace rewards {
class SpellProgressItem;
class SpellShardOfferItem;
}  // namespace rewards

namespace store {

class ProductIconsConfig;
class ProductItem;
class ProductItemView;
class SingleProductData;

/// Lists what a pack holds.
class ProductsListView final : public engine::Component {
public:
    /// An item of a spell that the catalogue lacks is logged and left out.
    void SetUp(const SingleProductData& singleProductData);

private:
    // Appends at most one view, so the order of the product's items is the order of creation.
    void AddItem(const ProductItem& item);
    engine::Ref<casting::SpellConfig> FindSpell(boot::SpellId spellId) const;

    // Owned by the list in effect: `SetUp` destroys all its children, so nothing else should be
    // kept under it.
    engine::Ref<engine::SceneObject> container;
    engine::Ref<ProductIconsConfig> iconsConfig;
    engine::Ref<casting::SpellCollectionConfig> spellCollectionConfig;
    engine::Template<rewards::SpellProgressItem> spellItemView;
    // The fallback for an item that is neither a spell, an individual shard nor a currency.
    // `currencyProductItemView` is filled by the same call and differs only in its template.
    engine::Template<ProductItemView> productItemView;
    engine::Template<ProductItemView> currencyProductItemView;
    engine::Template<rewards::SpellShardOfferItem> spellShardOfferItemView;

    ENGINE_FIELDS(ProductsListView, container, iconsConfig, spellCollectionConfig, spellItemView,
                  productItemView, currencyProductItemView, spellShardOfferItemView)
};

}  // namespace store
