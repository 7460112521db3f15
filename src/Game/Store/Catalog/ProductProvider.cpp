/*
 * Builds the store's products from the authored packs and hands them out by section. Each request
 * walks the config again, but `GetOrCreateProductFromConfig` and its series counterpart look in a
 * cache by id first, so repeated calls return the same objects. The payment method decides which
 * packs a list takes: `CreateProducts` leaves out `Fiat`, while `CreateStoreProducts` takes just
 * `Fiat` and `Free`. Section lists then get their series added and are sorted by price. Ad series
 * and gem bundles are wrapped in fresh models around the cached products.
 */
#include "Game/Store/Catalog/ProductProvider.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Game/Store/Catalog/ProductsConfig.h"

namespace store {

using boot::PaymentMethod;
using boot::StoreSectionType;

ENGINE_REGISTER(ProductProvider)

namespace {

bool IsFiat(const ProductPack& pack) {
    return pack.paymentMethod == PaymentMethod::Fiat;
}

// Turns the authored "no anchor" value into an empty optional, so that users of the product need
// not know about `Undefined`.
std::optional<tutorial::UIAnchorType> AnchorOrNone(tutorial::UIAnchorType anchor) {
    return anchor == tutorial::UIAnchorType::Undefined ? std::nullopt : std::optional(anchor);
}

std::chrono::seconds CreateDelay(int hours, int minutes, int seconds) {
    // Gives zero if no part is positive. Otherwise the parts are summed: 1 hour, 30 minutes and 0
    // seconds make 5400 seconds.
    if (hours <= 0 && minutes <= 0 && seconds <= 0) {
        return {};
    }
    return std::chrono::hours(hours) + std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
}

/// Views and rewards rely on this order of the kinds.
ProductItems CreateProductItems(const ProductPack& pack) {
    // A pack may mix kinds, and its items are grouped by kind: one with a chest and two currencies
    // yields both currencies first, then the chest. Within a kind the authored order stays.
    ProductItems items;
    for (const CurrencyProductPackItem& item : pack.currencyProducts) {
        items.push_back(std::make_shared<CurrencyProductItem>(item.count, item.type, item.packSize));
    }
    for (const ShardsProductPackItem& item : pack.shardProducts) {
        items.push_back(std::make_shared<ShardProductItem>(item.count, item.rareType));
    }
    for (const SpellProductPackItem& item : pack.spellProducts) {
        items.push_back(std::make_shared<SpellProductItem>(item.spellId));
    }
    for (const ChestProductPackItem& item : pack.chestProducts) {
        items.push_back(std::make_shared<ChestProductItem>(item.count, item.chestType));
    }
    // Each entry becomes an item of its own with a count of one, so ten entries mean ten separate
    // rolls.
    for (const GemsBundleItem& item : pack.gemsBundleProductPackItem) {
        items.push_back(
            std::make_shared<GemsBundleProductItem>(item.gemChances, item.dropIfEmpty, item.maxDropCount));
    }
    for (const IndividualShardsProductPackItem& item : pack.individualShardProducts) {
        items.push_back(std::make_shared<IndividualShardProductItem>(item.spellId, item.count));
    }
    for (const BlueprintProductPackItem& item : pack.blueprintProductItem) {
        items.push_back(
            std::make_shared<BlueprintProductItem>(item.count, item.type, item.random, item.packSize));
    }
    for (const GemItem& item : pack.gemProductItems) {
        items.push_back(std::make_shared<GemProductItem>(item.gemId, item.count));
    }
    for (const SkipitsProductPackItem& item : pack.skipitsProductItems) {
        items.push_back(std::make_shared<SkipitsProductItem>(item.count, item.packSize));
    }
    return items;
}

/// Fills in what single products and series have in common.
template <class Product, class Pack>
std::shared_ptr<Product> CreateDescribed(const Pack& pack) {
    // The product is still mutable here, so the caller can add its own fields before the cache
    // shares it as const.
    auto product = std::make_shared<Product>();
    product->Id = pack.id;
    product->Name = pack.title;
    product->Description = pack.description;
    product->IsNeedToShowRewardScreen = pack.isNeedToShowRewardsScreen;
    product->SectionType = pack.section;
    product->UiAnchor = AnchorOrNone(pack.uiAnchor);
    return product;
}

// The sort is stable: prices 300, 0, 100, 0 become 0, 0, 100, 300, with the two zeros in their
// former order. Works for series as well, whose price keeps its default of zero.
template <class Product>
std::vector<Product> CheapestFirst(std::vector<Product> products) {
    std::ranges::stable_sort(products, {}, [](const Product& product) { return product->Price.Value; });
    return products;
}

}  // namespace

void ProductProvider::WhenCreated() {
    // Series go first, so if a product in a series shares its id with a later pack, the series'
    // version is the one that stays in the cache.
    CreateProducts(productsConfig->seriesProductPacks);
    CreateProducts(productsConfig->goldProducts);
    CreateProducts(productsConfig->adProducts);
    CreateProducts(productsConfig->chestProducts);
    GetOfferProducts();  // an offer is bought by its id, whether or not anyone has asked for the list
}

std::vector<ProductPtr> ProductProvider::GetGoldProducts() {
    return ListSection(StoreSectionType::Gold, CreateProducts(productsConfig->goldProducts));
}

// Gem packs priced in another currency, such as `Gold`, don't appear, because
// `CreateStoreProducts` passes over them.
std::vector<ProductPtr> ProductProvider::GetGemProducts() {
    return ListSection(StoreSectionType::Gems, CreateStoreProducts(productsConfig->gemProducts));
}

std::vector<ProductPtr> ProductProvider::GetChestProducts() {
    return ListSection(StoreSectionType::Chests, CreateProducts(productsConfig->chestProducts));
}

std::vector<ProductPtr> ProductProvider::GetBlueprintProducts() {
    return ListSection(StoreSectionType::Blueprints, CreateProducts(productsConfig->blueprintProducts));
}

std::vector<ProductPtr> ProductProvider::GetSkipitsProducts() {
    return ListSection(StoreSectionType::Skipits, CreateStoreProducts(productsConfig->skipitsProducts));
}

// Bundles are single products without a section list, so no series is mixed in.
std::vector<SingleProductPtr> ProductProvider::GetBundleProducts() {
    return CheapestFirst(CreateStoreProducts(productsConfig->bundles));
}

std::vector<SingleProductPtr> ProductProvider::GetOfferProducts() {
    // The order is not by price, unlike that of the bundles: what `CreateProducts` accepts comes
    // first, then the store products.
    std::vector<SingleProductPtr> products = CreateProducts(productsConfig->offerProducts);
    std::ranges::copy(CreateStoreProducts(productsConfig->offerProducts), std::back_inserter(products));
    return products;
}

std::vector<SingleProductPtr> ProductProvider::GetSurpriseProducts() {
    return CreateProducts(productsConfig->surpriseProducts);
}

int ProductProvider::SurpriseDelayMinutes() const {
    return productsConfig->surpriseDelayMinutes;
}

int ProductProvider::SurpriseDelaySeconds() const {
    return productsConfig->surpriseDelaySeconds;
}

// The model is new on each call, but its products come from the cache. The payment method isn't
// checked here, so every authored step counts towards the target.
AdSeriesModel ProductProvider::CreateAdSeries() {
    const AdSeriesItem& item = productsConfig->adSeriesItem;
    AdSeriesModel model;
    model.Id = item.id;
    for (const ProductPack& pack : item.adProducts) {
        model.Products.push_back(GetOrCreateProductFromConfig(pack));
    }
    model.Reward = GetOrCreateProductFromConfig(item.rewardProduct);
    model.PurchaseDelay = CreateDelay(item.delayHours, item.delayMinutes, item.delaySeconds);
    model.UIAnchor = AnchorOrNone(item.uiAnchor);
    return model;
}

// Pairs each purchase option with its product. The option is kept beside it because the product
// doesn't carry the button title, the old price text or the number of chests.
std::vector<GemBundleOfferModel> ProductProvider::CreateGemBundleOffers() {
    std::vector<GemBundleOfferModel> offers;
    for (const GemBundleOfferData& bundle : GemBundles()) {
        std::vector<GemBundleProductModel> products;
        for (const GemBundlePurchaseOption& option : bundle.purchaseOptions) {
            products.push_back({GetOrCreateGemBundleConfig(option, bundle.gemBundleItem), option});
        }
        offers.push_back({bundle.bundleId, bundle, std::move(products), AnchorOrNone(bundle.uiAnchor)});
    }
    return offers;
}

// Searches the config itself, so it works before `CreateGemBundleOffers` has run. The first bundle
// that sells the product wins, and the caller gets a copy.
std::optional<GemBundleOfferData> ProductProvider::TryGetGemBundleByProductId(
    const std::string& productId) const {
    const auto sellsIt = [&](const GemBundlePurchaseOption& option) { return option.productId == productId; };
    for (const GemBundleOfferData& bundle : GemBundles()) {
        if (std::ranges::any_of(bundle.purchaseOptions, sellsIt)) {
            return bundle;
        }
    }
    return std::nullopt;
}

Price ProductProvider::CreatePrice(const std::string& /*productId*/, int priceRaw, float salePercents,
                                   PaymentMethod paymentMethod) {
    // The localized text and the currency code stay empty, so a `Fiat` price made here is written
    // as its bare number.
    return {
        .SalePercents = salePercents, .PaymentMethod = paymentMethod, .Value = static_cast<double>(priceRaw)};
}

std::vector<SeriesProductPtr> ProductProvider::CreateProducts(
    const std::vector<SeriesProductPack>& seriesPacks) {
    std::vector<SeriesProductPtr> series;
    engine::Guarded([&] {
        for (const SeriesProductPack& seriesPack : seriesPacks) {
            // A series is taken whole or not at all, since dropping one product would change its
            // sequence. A series without products passes this test.
            if (std::ranges::none_of(seriesPack.products, IsFiat)) {
                series.push_back(GetOrCreateProductSeriesFromConfig(seriesPack));
            }
        }
    });
    return series;
}

std::vector<SingleProductPtr> ProductProvider::CreateProducts(const std::vector<ProductPack>& packs) {
    std::vector<SingleProductPtr> products;
    engine::Guarded([&] {
        for (const ProductPack& pack : packs) {
            if (!IsFiat(pack)) {
                products.push_back(GetOrCreateProductFromConfig(pack));
            }
        }
    });
    return products;
}

// `Free` packs are accepted along with `Fiat`, so a free gift can stand among products sold for
// money.
std::vector<SingleProductPtr> ProductProvider::CreateStoreProducts(const std::vector<ProductPack>& packs) {
    std::vector<SingleProductPtr> products;
    for (const ProductPack& pack : packs) {
        if (IsFiat(pack) || pack.paymentMethod == PaymentMethod::Free) {
            products.push_back(GetOrCreateProductFromConfig(pack));
        }
    }
    return products;
}

std::vector<ProductPtr> ProductProvider::ListSection(StoreSectionType section,
                                                     const std::vector<SingleProductPtr>& products) {
    std::vector<ProductPtr> list;
    // Series are added before the single products. As their price is zero and the sort is stable,
    // they stay ahead of free products and of those with a price above zero.
    for (const SeriesProductPtr& series : CreateProducts(productsConfig->seriesProductPacks)) {
        if (series->SectionType == section) {
            list.push_back(series);
        }
    }
    list.insert(list.end(), products.begin(), products.end());
    return CheapestFirst(std::move(list));
}

// The pack is read only the first time its id is seen; later calls return the same object, even
// for a pack with other contents.
SingleProductPtr ProductProvider::GetOrCreateProductFromConfig(const ProductPack& pack) {
    if (const SingleProductPtr* known = _products.Find(pack.id)) {
        return *known;
    }
    const auto product = CreateDescribed<SingleProductData>(pack);
    product->IsBestChoice = pack.isBestChoice;
    product->IsDouble = pack.isDouble;
    product->IsOneTimePurchase = pack.isOneTimePurchase;
    product->Price = CreatePrice(pack.id, pack.price, pack.salePercents, pack.paymentMethod);
    // Set even when it is 0, which `GetPurchaseDelay` reads as unlimited.
    product->DailyLimit = pack.dailyLimit;
    for (const PurchaseDelay& delay : pack.delays) {
        product->PurchaseDelays.push_back(CreateDelay(delay.hours, delay.minutes, delay.seconds));
    }
    product->Items = CreateProductItems(pack);
    // Added last, when all fields are filled in, because from here on the object is shared.
    return _products.Add(pack.id, product);
}

SeriesProductPtr ProductProvider::GetOrCreateProductSeriesFromConfig(const SeriesProductPack& seriesPack) {
    if (const SeriesProductPtr* known = _seriesProducts.Find(seriesPack.id)) {
        return *known;
    }
    const auto series = CreateDescribed<SeriesProductData>(seriesPack);
    // The products go through the common cache, so a product that is also sold singly under the
    // same id is the same object.
    for (const ProductPack& pack : seriesPack.products) {
        series->Products.push_back(GetOrCreateProductFromConfig(pack));
    }
    return _seriesProducts.Add(seriesPack.id, series);
}

SingleProductPtr ProductProvider::GetOrCreateGemBundleConfig(const GemBundlePurchaseOption& option,
                                                             const GemsBundleItem& gemBundle) {
    // A gem bundle has no authored pack, so one is put together from the option and takes the
    // usual path, cache included. Fields not set here keep their defaults, among them the title
    // and the sale.
    ProductPack pack;
    pack.id = option.productId;
    pack.paymentMethod = option.paymentMethod;
    pack.price = option.price;
    pack.dailyLimit = option.dailyLimit;
    pack.section = StoreSectionType::GemBundleChest;
    // One copy for each chest: an `openCount` of 10 gives ten rolls. A negative count would turn
    // into a huge size, so it is raised to 0, which gives a product without items.
    pack.gemsBundleProductPackItem.assign(std::max(option.openCount, 0), gemBundle);
    return GetOrCreateProductFromConfig(pack);
}

// The span looks straight into the config's list, so it is valid only as long as that list stays
// unchanged. Without a bundle config it is empty, and the callers' loops do nothing.
std::span<const GemBundleOfferData> ProductProvider::GemBundles() const {
    if (!productsConfig->gemBundleOffersConfig) {
        return {};
    }
    return productsConfig->gemBundleOffersConfig->gemBundleOffers;
}

}  // namespace store
