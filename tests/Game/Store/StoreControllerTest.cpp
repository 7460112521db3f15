/*
 * Drives the shop page as a player would, with a small catalogue of known prices, limits and
 * delays. The fixture writes that catalogue into the loaded config before the first frame, at each
 * start of the game, and tests then tap cards, move the clock and reopen the shop. Results are
 * read from balances, purchase counts and the texts on the screen. A derived fixture repeats one
 * test for several steps at which the ad service can fail.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Codec.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Text.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Store/Catalog/ProductsConfig.h"
#include "Game/Store/ShopTest.h"
#include "Game/Store/Views/AdSeriesView.h"
#include "Support/AnalyticsFile.h"

namespace store {
namespace {

using boot::CurrencyType;
using drive::Sees;
using platform::ServiceStep;
using testing::Contains;
using testing::HasSubstr;

/// The markup of the texts in the scene, tags and all.
std::vector<std::string> Markups() {
    std::vector<std::string> markups;
    for (const auto& text : engine::FindAllInScene<ui::Text>()) {
        markups.push_back(text->GetText());
    }
    return markups;
}

/// The shop with sections of the test's own, in which everything gives 10 gold unless it says otherwise.
class Shop : public support::ShopTest {
protected:
    Shop() {
        // Calls adjust when the game starts and not when the fixture is built, so a test can
        // assign it in its body, provided it does so before OpenShop. Lists that are not assigned
        // here keep the products from the config file.
        beforeFirstFrame = [this] {
            ProductsConfig& config = *engine::LoadAsset<ProductsConfig>("configs/store/Products.json");
            config.goldProducts = Packs(R"([
                {"id": "priced", "title": "Purse", "section": "Gold", "paymentMethod": "Gem", "price": 30, "dailyLimit": 2},
                {"id": "free", "section": "Gold", "dailyLimit": 2, "delays": [{"hours": 1}, {"hours": 4}]},
                {"id": "ad", "section": "Gold", "paymentMethod": "AdView", "dailyLimit": 2}])");
            config.seriesProductPacks = {
                {.id = "series", .section = boot::StoreSectionType::Gold, .products = Packs(R"([
                {"id": "first", "title": "First", "dailyLimit": 1, "delays": [{"hours": 24}]},
                {"id": "second", "title": "Second", "dailyLimit": 2}])")}};
            config.adSeriesItem = {.id = "ads",
                                   .adProducts = Packs(R"([{"id": "step1", "delays": [{"hours": 2}]},
                                        {"id": "step2", "paymentMethod": "AdSeries", "price": 1, "delays": [{"minutes": 5}]}])"),
                                   .rewardProduct = Packs(R"([{"id": "prize"}])").front()};
            config.surpriseProducts = Packs(R"([{"id": "gift"}])");
            config.surpriseDelayMinutes = 60;
            adjust(config);
        };
    }

    // The 10 gold replace any currency items given in the JSON. A test that wants something else
    // has to change the pack afterwards, in adjust.
    static std::vector<ProductPack> Packs(const std::string& json) {
        auto packs = engine::FromJsonText<std::vector<ProductPack>>(json, "packs", engine::ReadMode::Strict);
        for (ProductPack& pack : packs) {
            pack.currencyProducts = {{.type = CurrencyType::Soft, .count = 10}};
        }
        return packs;
    }

    static int Gold() { return Resources().GetCurrencyBalance(CurrencyType::Soft); }
    static int Gems() { return Resources().GetCurrencyBalance(CurrencyType::Hard); }
    static AdSeriesState SeriesState() { return The<AdSeriesView>().ViewState(); }
    static int TimesBought(const std::string& id) { return Data().Products().GetDailyPurchaseCount(id); }

    // The wait is longer than a second, so that countdowns and counters which follow the clock
    // have caught up.
    void PassHours(double hours) {
        MoveClock(hours);
        Wait(1.1);
    }

    std::function<void(ProductsConfig&)> adjust = [](ProductsConfig&) {};
};

TEST_F(Shop, TakesThePriceOnlyOnceConfirmed) {
    OpenShop();
    const int gold = Gold();
    // Leaves exactly the price. The third tap is then refused for lack of gems and not for the
    // daily limit, which would allow one more purchase.
    Resources().SpendCurrency(CurrencyType::Hard, Gems() - 30);

    TapCard("priced");
    EXPECT_TRUE(Sees("Do you really want to buy Purse for 30 Gems?"));
    Answer("Cancel");
    EXPECT_EQ(Gems(), 30);

    TapCard("priced");
    Answer("OK");
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Gold(), gold + 10);
    EXPECT_THAT(support::AnalyticsSoFar(), HasSubstr("InsidePurchase"));

    TapCard("priced");
    EXPECT_TRUE(Sees("Not enough Gems"));
}

TEST_F(Shop, FailsAPurchaseWhoseBalanceFellAndStaysUsable) {
    OpenShop();
    TapCard("priced");
    // The balance drops to 29 while the question is open, so it has to be checked again on
    // confirmation. The failed purchase must neither take gems nor count towards the limit.
    Resources().SpendCurrency(CurrencyType::Hard, Gems() - 29);
    Answer("OK");
    EXPECT_TRUE(Sees("Purchase Failed"));
    EXPECT_EQ(Gems(), 29);
    EXPECT_EQ(TimesBought("priced"), 0);

    Answer("OK");
    TapCard("free");
    EXPECT_EQ(TimesBought("free"), 1);
}

TEST_F(Shop, AFreeProductWaitsForItsDelaysAndCountsForTheBadge) {
    OpenShop();
    const int waiting = Store().GetNotificationCount();
    TapCard("free");
    // The first purchase starts the first delay, of one hour, and the second starts the delay of
    // four. A second has gone by when the text is read.
    EXPECT_TRUE(Sees("00:59:59"));
    EXPECT_EQ(Store().GetNotificationCount(), waiting - 1);

    PassHours(0.9);
    TapCard("free");
    EXPECT_EQ(TimesBought("free"), 1);

    // Together with the 0.9 hours before, this completes the hour.
    PassHours(0.1);
    EXPECT_EQ(Store().GetNotificationCount(), waiting);
    TapCard("free");
    EXPECT_TRUE(Sees("03:59:59"));
}

TEST_F(Shop, ASeriesMovesOnWithoutTheTimerOfTheProductBefore) {
    OpenShop();
    TapCard("series");
    // The first product has a delay of 24 hours, yet the second can be bought at once, as its own
    // purchases alone matter to it.
    EXPECT_TRUE(Sees("Second") && Sees("Daily limit: 2/2"));
    EXPECT_THAT(Markups(), Contains("Daily limit: <color=#FFFFFFFF>2/2</color>"));
    // One tap more than the limit of 2, and the last must have no effect.
    for (int tap = 0; tap < 3; ++tap) {
        TapCard("series");
    }
    EXPECT_EQ(TimesBought("second"), 2);
    EXPECT_TRUE(Sees("Daily limit: 0/2"));
    EXPECT_THAT(Markups(), Contains("Daily limit: <color=#FF7B7BFF>0/2</color>"));

    MoveClock(24);
    OpenShop();
    ScrollTo("series");
    EXPECT_TRUE(Sees("First"));
}

TEST_F(Shop, ADailyCountBeyondTheLimitLeavesNoneToBuyRatherThanLessThanNone) {
    OpenShop();
    for (int tap = 0; tap < 3; ++tap) {
        TapCard("series");
    }
    // Brings the count to 3 with a limit of 2, where a plain subtraction would give -1.
    Data().Products().AddDailyPurchaseCount("second");
    Wait(1.1);
    EXPECT_TRUE(Sees("Daily limit: 0/2"));
    EXPECT_FALSE(Sees("Daily limit: -1/2"));
}

TEST_F(Shop, ACardAtItsDailyLimitTakesNoTapFromTheMomentOfItsPurchaseOrOfTheStart) {
    adjust = [](ProductsConfig& config) {
        config.gemProducts = Packs(
            R"([{"id": "gems", "section": "Gems", "paymentMethod": "Fiat", "price": 1, "dailyLimit": 1}])");
    };
    // Leaves just one frame between taps, so the following ones arrive before the first purchase
    // has had time to settle.
    const auto tapAgainAndAgain = [&] {
        ScrollTo("gems");
        for (int tap = 0; tap < 8; ++tap) {
            TapObject("gems");
            Step();
        }
    };
    OpenShop();
    tapAgainAndAgain();
    EXPECT_EQ(TimesBought("gems"), 1);

    // Does by hand what OpenShop does but without its closing wait, so that the taps begin as soon
    // as the tab is opened.
    Restart();
    Arrive();
    TapObject("ShopTab");
    tapAgainAndAgain();
    EXPECT_EQ(TimesBought("gems"), 1);
}

TEST_F(Shop, AShopThatFailsToStartStillLiftsTheLoadingCover) {
    adjust = [](ProductsConfig& config) {
        config.goldProducts.front().paymentMethod = static_cast<boot::PaymentMethod>(9);
    };
    // This call is part of the check, since the shop tab can be reached only once the cover is
    // gone.
    OpenShop();
    EXPECT_EQ(TakeErrors("paymentMethod"), 1);
}

TEST_F(Shop, DailyLimitsLiftAfterADayButTheAdSeriesKeepsItsProgress) {
    OpenShop();
    // Skipits pay for the ads, which makes each purchase of that card visible in the balance: 10
    // falls to 8 on the first day and to 6 on the next. The first step of the ad series is free
    // and takes none.
    Resources().AddSkipits(10);
    for (int time = 0; time < 2; ++time) {
        TapCard("ad");
        TapCard("priced");
        Answer("OK");
    }
    TapCard("AdSeries/AdButton");

    // At 23.9 hours the limits still hold, so neither tap may change anything. The 0.1 hours that
    // follow complete the day.
    MoveClock(23.9);
    OpenShop();
    TapCard("ad");
    TapCard("priced");
    EXPECT_FALSE(Sees("Do you really"));
    EXPECT_EQ(Resources().GetSkipitsBalance(), 8);

    MoveClock(0.1);
    OpenShop();
    EXPECT_EQ(TimesBought("priced"), 0);
    TapCard("ad");
    TapCard("ad");
    EXPECT_EQ(Resources().GetSkipitsBalance(), 6);
    EXPECT_EQ(The<AdSeriesView>().ViewCount(), 1);
}

TEST_F(Shop, TheAdSeriesLeadsToItsPrizeAndStartsOver) {
    OpenShop();
    const int gold = Gold();
    TapCard("AdSeries/AdButton");
    EXPECT_EQ(SeriesState(), AdSeriesState::Timer);

    // These 6 minutes cover the 5 of step2 but not the 2 hours of step1, because the delay of a
    // step is waited out before that step. After the prize the series is back at step1, and so the
    // timer shows nearly 2 hours.
    PassHours(0.1);
    TapCard("AdSeries/AdButton");
    WatchAd();
    EXPECT_EQ(SeriesState(), AdSeriesState::MainRewardAvailable);

    TapCard("SuperChest");
    // The second tap must give nothing. The 30 gold are 10 each from the two steps and the prize.
    TapCard("SuperChest");
    EXPECT_EQ(Gold(), gold + 30);
    EXPECT_TRUE(Sees("0/2") && Sees("01:59:5"));
}

TEST_F(Shop, AnAdSeriesStepWaitsFromTheFrameItIsTaken) {
    OpenShop();
    ScrollTo("AdSeries/AdButton");
    TapObject("AdSeries/AdButton");
    // A single frame instead of the usual wait, so a timer that started late would be noticed.
    Step();
    EXPECT_EQ(SeriesState(), AdSeriesState::Timer);
    EXPECT_EQ(The<AdSeriesView>().ViewCount(), 1);
}

TEST_F(Shop, TheSurpriseReturnsAtTheFirstStartAfterItsDelay) {
    OpenShop();
    TapCard("Surprise");
    EXPECT_EQ(TimesBought("gift"), 1);
    EXPECT_FALSE(Sees("Surprise!"));

    // 54 of the 60 minutes have passed, and the next move adds the other 6. Each OpenShop starts
    // the game anew, which is when the surprise can come back.
    MoveClock(0.9);
    OpenShop();
    EXPECT_FALSE(Sees("Surprise!"));

    MoveClock(0.1);
    OpenShop();
    EXPECT_TRUE(Sees("Surprise!"));
}

TEST_F(Shop, SpellsAndTheirShardsArriveInChestsAfterTheRest) {
    adjust = [](ProductsConfig& config) {
        // This is the free pack, so the tap needs neither payment nor confirmation.
        ProductPack& pack = config.goldProducts[1];
        pack.spellProducts = {{boot::SpellId::Beam}};
        pack.individualShardProducts = {{boot::SpellId::Fireball, 3}, {boot::SpellId::MagicBolt, 4}};
        pack.skipitsProductItems = {{.count = 2}};
    };
    OpenShop();
    rewards::RewardList granted;
    The<rewards::RewardService>().OnReceivedProductRewards.Subscribe(
        &Store(), [&](const rewards::ProductRewardsEventArgs& args) { granted = args.Rewards; });
    TapCard("free");

    // Gold and skipits come first, then one chest with both kinds of shards, then the scroll for
    // the spell. The size is asserted because the lines below index into the list.
    ASSERT_EQ(granted.size(), 4u);
    EXPECT_TRUE(granted[0]->As<rewards::CurrencyReward>() && granted[1]->As<rewards::SkipitsReward>());
    ASSERT_TRUE(granted[2]->As<rewards::ChestReward>());
    EXPECT_EQ(granted[2]->As<rewards::ChestReward>()->Rewards.size(), 2u);
    EXPECT_TRUE(granted[3]->IsChestScroll());
}

TEST_F(Shop, HidesAnEmptySurpriseAndAnEmptyAdSeries) {
    adjust = [](ProductsConfig& config) {
        config.surpriseProducts.clear();
        config.adSeriesItem = {};
    };
    OpenShop();
    EXPECT_THAT(drive::ObjectsAt("Surprise"), testing::IsEmpty());
    EXPECT_THAT(drive::ObjectsAt("AdSeriesSection"), testing::IsEmpty());
}

TEST_F(Shop, ABrokenCatalogueDoesNotKeepTheLoadingCoverUp) {
    adjust = [](ProductsConfig& config) { config.seriesProductPacks.front().products.clear(); };
    // The broken series logs errors with this text, which would otherwise fail the test.
    Allow("productData");
    OpenShop();
    EXPECT_FALSE(Sees("Loading"));
}

class ShopWithFailingAds : public Shop, public testing::WithParamInterface<ServiceStep> {};

TEST_P(ShopWithFailingAds, SaysSoGivesNothingAndStaysUsable) {
    SetFault(GetParam(), true);
    Allow("[AdNetwork");
    OpenShop();
    // The second attempt shows that a failed ad leaves the card ready for another tap.
    for (int attempt = 0; attempt < 2; ++attempt) {
        TapCard("ad");
        UntilText("Failed");
        Wait(0.5);
        Answer("OK");
    }
    EXPECT_EQ(TimesBought("ad"), 0);

    // The fault is still set, but a skipit pays without any ad, so the purchase goes through.
    Resources().AddSkipits(1);
    TapCard("ad");
    EXPECT_EQ(TimesBought("ad"), 1);
}

// Each run is named after the step that fails.
INSTANTIATE_TEST_SUITE_P(, ShopWithFailingAds,
                         testing::Values(ServiceStep::AdStart, ServiceStep::AdLoad, ServiceStep::AdShow),
                         [](const auto& step) { return engine::EnumName(step.param); });

}  // namespace
}  // namespace store
