// The things that a product can give.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Boot/GameData/Enums/StoreEnums.h"
#include "Game/Boot/GameData/Tables/RewardRows.h"

namespace store {

class ProductIconsConfig;

/// The kind of a product's item; `boot::ProductType` is that of a whole pack.
enum class ProductType { Chest = 0, Resource = 1, RewardForAdWatch = 2 };

/// One thing that a product gives. Ask for its kind with `item->As<ChestProductItem>()`.
class ProductItem {
public:
    explicit ProductItem(int count) : Count(count) {}
    virtual ~ProductItem() = default;

    virtual ProductType GetProductType() const { return ProductType::Resource; }
    /// Throws if the kind has pictures but none fits. Gems and gem bundles have none.
    virtual engine::Sprite GetProductImage(const ProductIconsConfig&) const { return {}; }

    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    int Count;
};

using ProductItems = std::vector<std::shared_ptr<const ProductItem>>;

class CurrencyProductItem final : public ProductItem {
public:
    CurrencyProductItem(int count, boot::CurrencyType currencyType, boot::ProductPackSizeType packSizeType)
        : ProductItem(count), CurrencyType(currencyType), PackSizeType(packSizeType) {}

    engine::Sprite GetProductImage(const ProductIconsConfig& icons) const override;

    boot::CurrencyType CurrencyType;
    boot::ProductPackSizeType PackSizeType;
};

/// Universal shards.
class ShardProductItem final : public ProductItem {
public:
    ShardProductItem(int count, boot::RareType rareType) : ProductItem(count), RareType(rareType) {}

    engine::Sprite GetProductImage(const ProductIconsConfig& icons) const override;

    boot::RareType RareType;
};

/// The scroll that unlocks a spell.
class SpellProductItem final : public ProductItem {
public:
    explicit SpellProductItem(boot::SpellId spellId) : ProductItem(1), SpellId(spellId) {}

    engine::Sprite GetProductImage(const ProductIconsConfig& icons) const override;

    boot::SpellId SpellId;
};

/// Its contents are the rows of "store_chests" under the product's id.
class ChestProductItem final : public ProductItem {
public:
    ChestProductItem(int count, boot::ChestType chestType) : ProductItem(count), ChestType(chestType) {}

    ProductType GetProductType() const override { return ProductType::Chest; }
    engine::Sprite GetProductImage(const ProductIconsConfig& icons) const override;

    boot::ChestType ChestType;
};

/// One roll for gear gems.
class GemsBundleProductItem final : public ProductItem {
public:
    GemsBundleProductItem(std::vector<boot::GemChance> gemChances, boot::RareType dropIfEmpty,
                          int maxDropCount)
        : ProductItem(1),
          GemChances(std::move(gemChances)),
          DropIfEmpty(dropIfEmpty),
          MaxDropCount(maxDropCount) {}

    std::vector<boot::GemChance> GemChances;
    boot::RareType DropIfEmpty;
    int MaxDropCount;
};

class IndividualShardProductItem final : public ProductItem {
public:
    IndividualShardProductItem(boot::SpellId spellId, int count) : ProductItem(count), SpellId(spellId) {}

    engine::Sprite GetProductImage(const ProductIconsConfig& icons) const override;

    boot::SpellId SpellId;
};

class BlueprintProductItem final : public ProductItem {
public:
    BlueprintProductItem(int count, boot::GearType type, bool random, boot::ProductPackSizeType packSizeType)
        : ProductItem(count), Type(type), Random(random), PackSizeType(packSizeType) {}

    engine::Sprite GetProductImage(const ProductIconsConfig& icons) const override;

    boot::GearType Type;
    bool Random;  // shared out among random pieces, whatever `Type` says
    boot::ProductPackSizeType PackSizeType;
};

/// One particular gear gem.
class GemProductItem final : public ProductItem {
public:
    GemProductItem(std::string gemId, int count) : ProductItem(count), GemId(std::move(gemId)) {}

    std::string GemId;
};

class SkipitsProductItem final : public ProductItem {
public:
    SkipitsProductItem(int count, boot::ProductPackSizeType packSizeType)
        : ProductItem(count), PackSizeType(packSizeType) {}

    engine::Sprite GetProductImage(const ProductIconsConfig& icons) const override;

    boot::ProductPackSizeType PackSizeType;
};

}  // namespace store
