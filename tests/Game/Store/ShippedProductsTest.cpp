/*
 * Buys the shipped products one after another in a single game and keeps accounts beside it. Buy
 * taps, pays, books the items, closes the reward screens and then compares the expected goods with
 * what the player owns; TakeOffer books an offer's extra rewards and goes on to Buy. The expected
 * goods must be copied from the owned ones before the first purchase, since the two maps are
 * compared whole. A further test examines the catalogue without buying.
 */
#include <map>

#include "Engine/Assets/AssetLibrary.h"
#include "Game/Hero/GemViews/GemSlotView.h"
#include "Game/Hero/GemsSystem/Inventory.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Store/Catalog/ProductIconsConfig.h"
#include "Game/Store/Catalog/ProductsConfig.h"
#include "Game/Store/GemBundles/GemBundleOpenResultView.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/Offers/OfferPurchase.h"
#include "Game/Store/ShopTest.h"
#include "Game/Store/Views/AdSeriesView.h"

namespace store {
namespace {

using boot::CurrencyType;
using boot::PaymentMethod;

/// What the player owns, or should, by kind.
using Goods = std::map<std::string, int>;

class ShippedProducts : public support::ShopTest {
protected:
    // The keys have to match the ones that the Expect methods write, including the enum names Soft
    // and Hard. Universal and individual shards go into one sum, because a product may grant
    // either. Nothing is ever booked under unopened chests, so a chest that stays closed makes the
    // comparison fail.
    static Goods Owned() {
        Goods goods{{"Soft", Resources().GetCurrencyBalance(CurrencyType::Soft)},
                    {"Hard", Resources().GetCurrencyBalance(CurrencyType::Hard)},
                    {"blueprints", Resources().GetBluePrintsTotalCount()},
                    {"tickets", Resources().GetSkipitsBalance()},
                    {"gear gems", engine::Count(hero::Inventory::GetAllGemIds())},
                    {"unopened chests", engine::Count(Resources().Chests())}};
        for (const auto rarity : {boot::RareType::Common, boot::RareType::Rare, boot::RareType::Epic}) {
            goods["shards"] += Resources().GetUniversalShardBalance(rarity);
        }
        for (const boot::SpellId spell : engine::EnumValues<boot::SpellId>()) {
            goods["shards"] += Resources().GetIndividualShardBalance(spell);
        }
        return goods;
    }

    // The contents of a chest are looked up by the id of the product that sells it. Currency is
    // booked under its own name, and whatever is neither currency, blueprint nor gem counts as
    // shards.
    void ExpectChest(const std::string& productId) {
        const auto chest = The<rewards::RewardService>().RewardProvider().TryGetChest(productId);
        ASSERT_TRUE(chest) << "store_chests has no rows for it";
        for (const rewards::RewardPtr& reward : chest->Rewards) {
            const auto* currency = reward->As<rewards::CurrencyReward>();
            const char* kind = reward->As<rewards::BlueprintReward>() ? "blueprints"
                               : reward->As<rewards::GemReward>()     ? "gear gems"
                                                                      : "shards";
            expected[currency ? engine::EnumName(currency->CurrencyType) : kind] += reward->Count;
        }
    }

    // Spells are a state and not an amount, so they are noted for a check at the end. Gem bundles
    // are passed over here, as their gems are booked from the result window. Any remaining kind
    // counts as shards.
    void ExpectItem(const ProductItem& item, const std::string& productId) {
        if (const auto* currency = item.As<CurrencyProductItem>()) {
            expected[engine::EnumName(currency->CurrencyType)] += item.Count;
        } else if (item.As<ChestProductItem>()) {
            ExpectChest(productId);
        } else if (item.As<BlueprintProductItem>()) {
            expected["blueprints"] += item.Count;
        } else if (item.As<SkipitsProductItem>()) {
            expected["tickets"] += item.Count;
        } else if (item.As<GemProductItem>()) {
            expected["gear gems"] += item.Count;
        } else if (const auto* spell = item.As<SpellProductItem>()) {
            spells.push_back(spell->SpellId);
        } else if (!item.As<GemsBundleProductItem>()) {
            expected["shards"] += item.Count;
        }
    }

    /// The rolls are random, so the player is owed what the result window shows: a gem or more for each
    /// chest.
    void ExpectShownGems(const SingleProductData& product) {
        // Must run before the answer below closes the window, while the slots still exist.
        const int shown =
            engine::Count(The<GemBundleOpenResultView>().Owner().GetAllInChildren<hero::GemSlotView>());
        EXPECT_GE(shown, engine::Count(product.Items));
        expected["gear gems"] += shown;
        Answer("Great!");
    }

    /// An offer is paid at its own price, and may grant more than its product's items.
    void TakeOffer(const OfferPtr& offer) {
        const OfferConfig& config = offer->GetConfig();
        if (const auto* noAds = dynamic_cast<const NoAdsOfferConfig*>(&config)) {
            expected[engine::EnumName(noAds->oneTimeReward.currencyType)] += noAds->oneTimeReward.count;
        } else if (const auto* removeForcedAds = dynamic_cast<const RemoveForcedAdsOfferConfig*>(&config)) {
            expected["tickets"] += removeForcedAds->skipitsCount;
        }
        const SingleProductData& product = *The<ProductProvider>().Products().At(config.id);
        // The tap charges the price of the offer, but Pay books the price of the product, so the
        // two have to agree on the payment method.
        EXPECT_EQ(product.Price.PaymentMethod, config.paymentMethod) << config.id;
        Buy(product, [&] { The<OfferPurchase>().OnOfferTap(offer, OfferProvider::CreatePrice(config)); });
    }

    /// Does what the shop asks for after the tap.
    void Pay(const Price& price) {
        // Books the price as the shop will take it: a pack for 30 gems lowers Hard by 30. An ad
        // costs a ticket as long as there is one, and is watched otherwise, so the expected
        // tickets have to equal the real balance at this point. Payment methods that are not named
        // here leave the goods unchanged.
        const bool isAd =
            price.PaymentMethod == PaymentMethod::AdView || price.PaymentMethod == PaymentMethod::AdSeries;
        if (price.PaymentMethod == PaymentMethod::Gold || price.PaymentMethod == PaymentMethod::Gem) {
            expected[price.PaymentMethod == PaymentMethod::Gold ? "Soft" : "Hard"] -=
                static_cast<int>(price.Value);
        } else if (isAd && expected["tickets"] > 0) {
            --expected["tickets"];
        } else if (isAd) {
            WatchAd();
        }
        Wait(0.6);
        if (drive::Sees("Do you really want to buy")) {
            Answer("OK");
        }
    }

    void TapThroughRewards() {
        const auto tapNext = [this] {
            // When both popups are found, the chest gets the tap.
            const auto chest = drive::PointOnObject("ChestPopup");
            const auto point = chest ? chest : drive::PointOnObject("RewardPopup");
            if (point) {
                Tap(*point);
            }
            Wait(0.3);
            return point.has_value();
        };
        // Stops after two looks in a row, 0.3 seconds apart, find no popup. A short gap between
        // two rewards therefore does not end the loop early.
        for (int taps = 0; tapNext() || tapNext(); ++taps) {
            ASSERT_LT(taps, 200) << "The rewards screen does not close.";
        }
    }

    // Payment is booked before the items, because tickets from the product must not count as
    // available to pay for it. The shown gems come before the reward screens, whose taps need the
    // result window out of the way.
    void Buy(const SingleProductData& product, const std::function<void()>& tap) {
        SCOPED_TRACE(product.Id);
        // A product without items is accepted for offers alone, as their reward may be in the
        // offer's config.
        EXPECT_TRUE(!product.Items.empty() || product.SectionType == boot::StoreSectionType::Offers);
        tap();
        Pay(product.Price);
        for (const auto& item : product.Items) {
            ExpectItem(*item, product.Id);
        }
        if (product.SectionType == boot::StoreSectionType::GemBundleChest) {
            ExpectShownGems(product);
        }
        TapThroughRewards();
        ASSERT_EQ(Owned(), expected);
        bought.push_back(product.Id);
    }

    Goods expected;
    std::vector<boot::SpellId> spells;
    // Ids in the order of purchase. They keep a product from being bought twice and name those
    // whose daily count is checked.
    std::vector<std::string> bought;
};

TEST_F(ShippedProducts, EachTakesItsPriceAndArrivesExactlyOnce) {
    OpenShop();
    expected = Owned();

    AdSeriesView& series = The<AdSeriesView>();
    // The series goes first and in order, since its reward needs the steps to be taken. The ids it
    // leaves in the bought list are skipped by the loop over the products, which keeps their daily
    // count at 1.
    for (const SingleProductPtr& step : series.AdSeriesModel().Products) {
        ASSERT_NO_FATAL_FAILURE(Buy(*step, [&] { series.ViewAdTap(); }));
    }
    ASSERT_NO_FATAL_FAILURE(Buy(*series.AdSeriesModel().Reward, [&] { series.OnGetRewardTap(); }));
    for (const SingleProductPtr& product : The<ProductProvider>().Products().Values()) {
        if (!engine::Contains(bought, product->Id) &&
            product->SectionType != boot::StoreSectionType::Offers) {
            ASSERT_NO_FATAL_FAILURE(Buy(*product, [&] { Store().OnProductTap(product); }));
        }
    }
    // Goes through all offers that were created, whether or not they are available to this player
    // at the moment.
    for (const OfferPtr& offer : The<OfferProvider>().GetOffers()) {
        ASSERT_NO_FATAL_FAILURE(TakeOffer(offer));
    }

    // A pack in a list that does not take its payment method is silently left out of the shop.
    const ProductsConfig& config = *engine::LoadAsset<ProductsConfig>("configs/store/Products.json");
    for (const PaymentMethod method : engine::EnumValues<PaymentMethod>()) {
        EXPECT_THAT(config.GetProductIds(method), testing::IsSubsetOf(bought));
    }

    // Starts the game again, so the checks from here on read what was saved.
    OpenShop();
    EXPECT_EQ(Owned(), expected);
    for (const std::string& id : bought) {
        EXPECT_EQ(Data().Products().GetDailyPurchaseCount(id), 1) << id;
    }
    for (const boot::SpellId spell : spells) {
        EXPECT_NE(Data().CardProgress().GetCardProgress(spell).State, boot::CardState::Locked);
    }
}

TEST_F(ShippedProducts, HaveThePicturesLimitsAndDelaysThatTheShopCanShow) {
    OpenShop();
    const ProductIconsConfig& icons =
        *engine::LoadAsset<ProductIconsConfig>("configs/store/ProductIcons.json");
    for (const auto& [id, product] : The<ProductProvider>().Products()) {
        SCOPED_TRACE(id);
        for (const auto& item : product->Items) {
            EXPECT_NO_THROW(item->GetProductImage(icons));
        }
        // A delay of exactly 24 hours still passes.
        EXPECT_THAT(product->PurchaseDelays, testing::Each(testing::Le(std::chrono::hours(24))));
        // An empty limit compares as less than 1, so a product paid with an ad fails here if it
        // has no daily limit.
        EXPECT_TRUE(product->Price.PaymentMethod != PaymentMethod::AdView || product->DailyLimit >= 1);
    }
    for (const auto& [id, series] : The<ProductProvider>().SeriesProducts()) {
        for (const SingleProductPtr& product : series->Products) {
            // A series moves on when the limit of the current product is reached, so a product
            // without one would hold up those after it.
            EXPECT_GE(product->DailyLimit, 1) << product->Id;
        }
    }
}

}  // namespace
}  // namespace store
