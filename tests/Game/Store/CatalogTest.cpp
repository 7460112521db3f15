/*
 * Checks the store catalogue: purchase delays, price texts, names read from sheets, and how a
 * provider turns its config into ordered sections. The price and delay tests need no scene. The
 * catalogue tests spawn a provider with a small config written inline, then compare the product
 * ids or the products themselves.
 */
#include <gmock/gmock.h>

#include "Game/Store/Catalog/ProductIconsConfig.h"
#include "Game/Store/Catalog/ProductProvider.h"
#include "Game/Store/Catalog/StoreConstants.h"
#include "Support/EngineTest.h"

namespace store {
namespace {

using namespace std::chrono_literals;
using boot::PaymentMethod;
using testing::ElementsAre;

TEST(Product, WaitsAsLongAsTheDaysPurchaseCountSays) {
    SingleProductData product;
    EXPECT_EQ(product.GetPurchaseDelay(1), std::nullopt);

    product.PurchaseDelays = {1h, 4h, 24h};
    product.DailyLimit = 3;
    // Indexed by the purchases made today. Counts 0 and 1 share the first delay, 2 takes 4h, 3
    // takes 24h, and 4 is past the limit of 3 and has none.
    const std::optional<std::chrono::seconds> delays[] = {1h, 1h, 4h, 24h, std::nullopt};
    for (int count = 0; count < 5; ++count) {
        EXPECT_EQ(product.GetPurchaseDelay(count), delays[count]) << count;
    }

    // A limit of 0 means no limit, and even the ninth purchase gets the first delay.
    product.DailyLimit = 0;
    EXPECT_EQ(product.GetPurchaseDelay(9), 1h);
}

TEST(Price, IsWrittenForButtonsAndForSentences) {
    // Each row holds the method, the button text and the sentence text. Only gold and gems add a
    // unit, and only in a sentence; an ad view reads "Free" on its button but keeps its number in
    // a sentence.
    const std::tuple<PaymentMethod, const char*, const char*> cases[] = {
        {PaymentMethod::Free, "Free", "Free"},         {PaymentMethod::Gold, "100000", "100000 Gold"},
        {PaymentMethod::Gem, "100000", "100000 Gems"}, {PaymentMethod::Fiat, "100000", "100000"},
        {PaymentMethod::AdSeries, "100000", "100000"}, {PaymentMethod::AdView, "Free", "100000"}};
    for (const auto& [method, onButton, inSentence] : cases) {
        const Price price = ProductProvider::CreatePrice("", 100000, 0, method);
        EXPECT_EQ(price.ToString(), onButton);
        EXPECT_EQ(price.GetFormattedPrice(), inSentence);
    }
}

TEST(Price, KnowsWhatItWasBeforeTheSale) {
    const auto before = [](float sale) {
        return ProductProvider::CreatePrice("", 80, sale, PaymentMethod::Fiat).GetPriceWithSale();
    };
    // The sale price is divided by the share left: 80 / 0.8 = 100, and 80 / 0.7 = 114.2857 when
    // rounded to four decimals.
    EXPECT_EQ(before(20).Value, 100);
    // The currency is empty, so the text begins with the space that would follow it.
    EXPECT_EQ(before(20).ToString(), " 100.00");
    EXPECT_EQ(before(30).Value, 114.2857);
    // A sale of 100 would divide by zero, so the price stays as it is.
    EXPECT_EQ(before(100).Value, 80);
}

TEST(StoreConstants, ReadsSheetNamesInAnyCase) {
    EXPECT_EQ(StoreConstants::GetPaymentMethodType("AdView"), PaymentMethod::AdView);
    EXPECT_THROW(StoreConstants::GetSectionType("shop_blueprints_section"), engine::ArgumentOutOfRangeError);
}

class Catalogue : public support::EngineTest {
protected:
    ProductProvider& Provide(const std::string& config) {
        // The config is pasted in as raw JSON, so it must be a complete object. The reference
        // returned is good only while the spawned object lives.
        return *Spawn<ProductProvider>(R"({"store::ProductProvider": {"productsConfig": )" + config + "}}");
    }

    static std::vector<std::string> Ids(const std::vector<ProductPtr>& products) {
        std::vector<std::string> ids;
        for (const ProductPtr& product : products) {
            ids.push_back(product->Id);
        }
        return ids;
    }
};

TEST_F(Catalogue, ListsASectionCheapestFirstWithoutThePaymentsItDoesNotTake) {
    ProductProvider& provider = Provide(R"({
        "goldProducts": [{"id": "dear", "paymentMethod": "Gem", "price": 300}, {"id": "money", "paymentMethod": "Fiat"},
                         {"id": "b", "paymentMethod": "Gem", "price": 100}, {"id": "a", "paymentMethod": "Gem", "price": 100}],
        "gemProducts": [{"id": "for gold", "paymentMethod": "Gold"}, {"id": "for money", "paymentMethod": "Fiat"}],
        "seriesProductPacks": [{"id": "series", "section": "Gold", "products": [{"id": "free"}]},
                               {"id": "paid series", "section": "Gold", "products": [{"id": "x", "paymentMethod": "Fiat"}]}]})");

    // The plain Fiat product and the series containing one are left out. The free series comes
    // first, and "b" stays before "a" because equal prices keep their config order.
    EXPECT_THAT(Ids(provider.GetGoldProducts()), ElementsAre("series", "b", "a", "dear"));
    EXPECT_THAT(Ids(provider.GetGemProducts()), ElementsAre("for money"));
}

TEST_F(Catalogue, MakesEachIdOnceAndEveryOfferProductFromTheStart) {
    ProductProvider& provider = Provide(R"({
        "chestProducts": [{"id": "twice", "title": "second"}], "goldProducts": [{"id": "twice", "title": "first"}],
        "offerProducts": [{"id": "offer", "paymentMethod": "Fiat"}]})");

    // Read before any section is asked for, so the offer is already there and the repeated id
    // appears once.
    EXPECT_THAT(provider.Products().Keys(), ElementsAre("twice", "offer"));
    EXPECT_EQ(provider.GetChestProducts().front(), provider.GetGoldProducts().front());
    // The gold entry wins although the chest entry stands first in the config, and both sections
    // share that one product.
    EXPECT_EQ(provider.GetChestProducts().front()->Name, "first");
}

TEST_F(Catalogue, FindsRandomBlueprintsTheirOwnPicture) {
    ProductIconsConfig icons;
    const engine::Sprite hat = engine::Sprite::Load("art/rewards/blueprint-hat.svg");
    icons.blueprintIcons = {{.type = boot::GearType::Hat, .sprite = hat}};

    EXPECT_EQ(BlueprintProductItem(1, boot::GearType::Hat, false, {}).GetProductImage(icons), hat);
    // With the flag set the hat picture is not used as a substitute; no other picture is
    // configured, so the call throws.
    EXPECT_THROW(BlueprintProductItem(1, boot::GearType::Hat, true, {}).GetProductImage(icons),
                 engine::InvalidOperationError);
}

}  // namespace
}  // namespace store
