// The authored records from which products are made.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Boot/GameData/Enums/StoreEnums.h"
#include "Game/Boot/GameData/Tables/RewardRows.h"
#include "Game/Tutorial/Scenario/Anchors/AnchorTypes.h"

namespace store {

// The parts are added up, so 90 minutes equal 1 hour and 30 minutes. If no part is above zero, the
// delay is zero.
struct PurchaseDelay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    ENGINE_FIELDS(PurchaseDelay, hours, minutes, seconds)
};

// There is no count, because the item made from this is fixed at one scroll.
struct SpellProductPackItem {
    boot::SpellId spellId{};

    ENGINE_FIELDS(SpellProductPackItem, spellId)
};

// These shards belong to a rarity and not to a spell; the rarity also selects the picture.
struct ShardsProductPackItem {
    boot::RareType rareType{};
    int count = 0;

    ENGINE_FIELDS(ShardsProductPackItem, rareType, count)
};

struct IndividualShardsProductPackItem {
    boot::SpellId spellId{};
    int count = 0;

    ENGINE_FIELDS(IndividualShardsProductPackItem, spellId, count)
};

// The picture is found by `type` and `packSize` together, so the icon list needs an entry for that
// very pair. `count` has no influence on it.
struct CurrencyProductPackItem {
    boot::ProductPackSizeType packSize{};
    boot::CurrencyType type{};
    int count = 0;

    ENGINE_FIELDS(CurrencyProductPackItem, packSize, type, count)
};

struct ChestProductPackItem {
    int count = 0;
    boot::ChestType chestType{};
    std::string chestId;  // a note for authors: the contents are found by the product's id

    ENGINE_FIELDS(ChestProductPackItem, count, chestType, chestId)
};

// Stands for one roll. Several rolls are written as repeated entries, not as a count.
struct GemsBundleItem {
    std::vector<boot::GemChance> gemChances;
    boot::RareType dropIfEmpty{};
    int maxDropCount = 0;

    ENGINE_FIELDS(GemsBundleItem, gemChances, dropIfEmpty, maxDropCount)
};

// With `random` set, the picture is looked up under `Undefined` instead of `type`, but `packSize`
// must still match.
struct BlueprintProductPackItem {
    boot::ProductPackSizeType packSize{};
    boot::GearType type{};
    bool random = false;
    int count = 0;

    ENGINE_FIELDS(BlueprintProductPackItem, packSize, type, random, count)
};

// Needs no entry in the icon lists, since the item made from it returns an empty sprite.
struct GemItem {
    std::string gemId;
    int count = 0;

    ENGINE_FIELDS(GemItem, gemId, count)
};

struct SkipitsProductPackItem {
    boot::ProductPackSizeType packSize{};
    int count = 0;

    ENGINE_FIELDS(SkipitsProductPackItem, packSize, count)
};

/// One product.
struct ProductPack {
    // The key under which `ProductProvider` keeps the finished product. Packs that repeat an id
    // get the product of whichever was made first, and their other fields are ignored.
    std::string id;
    std::string title;
    std::string description;
    boot::PaymentMethod paymentMethod{};
    // What the player pays, with the discount already taken off. Sorting compares the bare number,
    // whatever the payment method.
    int price = 0;
    // Used to work out the old price: 25 with a price of 150 means that the full price was 200.
    float salePercents = 0;
    int dailyLimit = 0;  // 0 is no limit, except in a series and for `AdView`, which need at least 1
    bool isBestChoice = false;
    bool isDouble = false;
    bool isOneTimePurchase = false;
    bool isNeedToShowRewardsScreen = false;
    // Copied to the product, but `ProductProvider` picks the store list of a single product by the
    // config list that holds it.
    boot::StoreSectionType section{};
    tutorial::UIAnchorType uiAnchor{};
    boot::ProductType productType{};
    std::vector<PurchaseDelay> delays;  // after the day's first purchase, its second, and so on
    std::vector<SpellProductPackItem> spellProducts;
    std::vector<ShardsProductPackItem> shardProducts;
    std::vector<IndividualShardsProductPackItem> individualShardProducts;
    std::vector<CurrencyProductPackItem> currencyProducts;
    std::vector<ChestProductPackItem> chestProducts;
    std::vector<GemsBundleItem> gemsBundleProductPackItem;
    std::vector<BlueprintProductPackItem> blueprintProductItem;
    std::vector<GemItem> gemProductItems;
    std::vector<SkipitsProductPackItem> skipitsProductItems;

    ENGINE_FIELDS(ProductPack, id, title, description, paymentMethod, price, salePercents, dailyLimit,
                  isBestChoice, isDouble, isOneTimePurchase, isNeedToShowRewardsScreen, section, uiAnchor,
                  productType, delays, spellProducts, shardProducts, individualShardProducts,
                  currencyProducts, chestProducts, gemsBundleProductPackItem, blueprintProductItem,
                  gemProductItems, skipitsProductItems)
};

// Has no price of its own and so sorts as zero. One product paid with `Fiat` keeps the whole
// series out of the store lists.
struct SeriesProductPack {
    std::string id;
    std::string title;
    std::string description;
    bool isNeedToShowRewardsScreen = false;
    // Unlike that of a single product, this decides which store list shows the series.
    boot::StoreSectionType section{};
    tutorial::UIAnchorType uiAnchor{};
    std::vector<ProductPack> products;

    ENGINE_FIELDS(SeriesProductPack, id, title, description, isNeedToShowRewardsScreen, section, uiAnchor,
                  products)
};

/// The ad series. The wait before a step is the first delay of that step's own product.
struct AdSeriesItem {
    std::string id;
    int delayHours = 0;
    int delayMinutes = 0;
    int delaySeconds = 0;
    tutorial::UIAnchorType uiAnchor{};
    // Their number is the number of views needed: with three entries, the reward follows the third
    // view.
    std::vector<ProductPack> adProducts;
    ProductPack rewardProduct;

    ENGINE_FIELDS(AdSeriesItem, id, delayHours, delayMinutes, delaySeconds, uiAnchor, adProducts,
                  rewardProduct)
};

}  // namespace store
