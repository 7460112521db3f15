/*
 * Finds the picture of a product's item in the icon lists. The overrides of `GetProductImage`
 * choose the list and the key, and they all end in `FirstSprite`, which takes the first match and
 * throws if there is none.
 */
#include "Game/Store/Catalog/ProductItems.h"

#include "Engine/Core/Checked.h"
#include "Game/Store/Catalog/ProductIconsConfig.h"

namespace store {

namespace {

// A missing picture is an error in the authored data here, so it throws instead of showing an
// empty sprite.
template <class Icon, class Test>
engine::Sprite FirstSprite(const std::vector<Icon>& icons, Test fits) {
    const Icon* icon = engine::FindIf(icons, fits);
    if (!icon) {
        throw engine::InvalidOperationError("No product icon fits the item.");
    }
    return icon->sprite;
}

template <class Type>
engine::Sprite SpriteOf(const std::vector<ProductIcon<Type>>& icons, Type type) {
    return FirstSprite(icons, [&](const auto& icon) { return icon.type == type; });
}

// Type and size must both match the same entry; there is no fallback to another size.
template <class Type>
engine::Sprite SpriteOf(const std::vector<PackIcon<Type>>& icons, Type type,
                        boot::ProductPackSizeType packSize) {
    return FirstSprite(icons,
                       [&](const auto& icon) { return icon.type == type && icon.packSize == packSize; });
}

}  // namespace

engine::Sprite CurrencyProductItem::GetProductImage(const ProductIconsConfig& icons) const {
    return SpriteOf(icons.currencyProductIcons, CurrencyType, PackSizeType);
}

engine::Sprite ShardProductItem::GetProductImage(const ProductIconsConfig& icons) const {
    return SpriteOf(icons.shardProductIcons, RareType);
}

engine::Sprite SpellProductItem::GetProductImage(const ProductIconsConfig& icons) const {
    return SpriteOf(icons.spellProductIcons, SpellId);
}

engine::Sprite ChestProductItem::GetProductImage(const ProductIconsConfig& icons) const {
    return SpriteOf(icons.chestProductIcons, ChestType);
}

// Shards of a spell share the picture of its scroll, so one entry in `spellProductIcons` serves
// both.
engine::Sprite IndividualShardProductItem::GetProductImage(const ProductIconsConfig& icons) const {
    return SpriteOf(icons.spellProductIcons, SpellId);
}

engine::Sprite BlueprintProductItem::GetProductImage(const ProductIconsConfig& icons) const {
    // Random blueprints ignore `Type`, so the list needs an `Undefined` entry for each pack size
    // they are sold in.
    return SpriteOf(icons.blueprintIcons, Random ? boot::GearType::Undefined : Type, PackSizeType);
}

engine::Sprite SkipitsProductItem::GetProductImage(const ProductIconsConfig& icons) const {
    return FirstSprite(icons.skipitsProductIcons,
                       [&](const SkipitsIcon& icon) { return icon.packSize == PackSizeType; });
}

}  // namespace store
