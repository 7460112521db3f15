/*
 * Covers offers in the running game: which are available, how the popup, main screen icon,
 * carousel and spell book present them, and what a purchase leaves behind. A test changes saved
 * data, the clock or the loaded catalogue, then asks the provider or looks at the screen.
 * Purchases go directly to the purchase service at the price from the offer's config, so no view
 * needs to be open for them.
 */
#include <gmock/gmock.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Ui/View.h"
#include "Game/Store/Catalog/ProductData.h"
#include "Game/Store/Offers/Carousel.h"
#include "Game/Store/Offers/MainScreenOffer.h"
#include "Game/Store/Offers/MainScreenOfferIcons.h"
#include "Game/Store/Offers/OfferPopup.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/Offers/OfferPurchase.h"
#include "Game/Store/Offers/OffersSectionView.h"
#include "Game/Store/Offers/SpellBookOfferRequestChannel.h"
#include "Game/Store/Offers/Views/OfferView.h"
#include "Support/AnalyticsFile.h"
#include "Support/FixedRemoteConfig.h"
#include "Support/GameMainScreenTest.h"

namespace {

using namespace store;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Offers : public support::MainScreenTest {
protected:
    // The id must belong to an offer that the provider has created, because the search result is
    // dereferenced as it is.
    static OfferPtr Find(const std::string& id) {
        return *std::ranges::find(The<OfferProvider>().GetOffers(), id, &Offer::Id);
    }

    static std::vector<std::string> Available() {
        std::vector<std::string> ids;
        for (const OfferPtr& offer : The<OfferProvider>().GetAvailableOffers()) {
            ids.push_back(offer->Id());
        }
        return ids;
    }

    static void TapBuy(const std::string& id) {
        The<OfferPurchase>().OnOfferTap(Find(id), OfferProvider::CreatePrice(Find(id)->GetConfig()));
    }

    // Tests write to this object, which works because the asset library hands out the same
    // instance that the game reads.
    static OffersConfig& Catalogue() {
        return *engine::LoadAsset<OffersConfig>("configs/offers/Offers.json");
    }
    static int Gems() { return Data().PlayerResources().GetCurrencyBalance(boot::CurrencyType::Hard); }

    void OpenPage(const std::string& id) {
        ui::View::Named(id)->Show();
        Wait(0.4);
    }
};

TEST_F(Offers, EachKindIsShownByItsOwnRule) {
    EXPECT_THAT(Available(), ElementsAre("offer_starter", "offer_first_purchase", "offer_beam",
                                         "offer_frosty_boost", "offer_legendary_rune", "offer_time_scale"));

    // Each fact moves one offer: a shown interstitial brings in offer_remove_forced_ads, the time
    // scale purchase removes offer_time_scale, a purchase time removes offer_starter, and the
    // unlocked card removes offer_beam. The purchase time given to offer_remove_forced_ads does
    // not remove it; buying offer_no_ads does.
    Data().Advertising().SetInterstitialShown();
    Data().Advertising().SetTimeScalePurchased();
    for (const char* id : {"offer_starter", "offer_remove_forced_ads"}) {
        Data().Products().SetProductPurchaseTime(id, 1);
    }
    Data().CardProgress().UnlockCard(boot::SpellId::Beam);
    EXPECT_THAT(Available(), ElementsAre("offer_first_purchase", "offer_frosty_boost", "offer_legendary_rune",
                                         "offer_remove_forced_ads"));

    Data().Products().SetProductPurchaseTime("offer_no_ads", 1);
    EXPECT_THAT(Available(), Not(Contains("offer_remove_forced_ads")));
}

TEST_F(Offers, TheCatalogueLeavesOutWhatCannotBeSold) {
    // Replaces the config of the starter pack with one whose id has no product. Both this and the
    // remote config have to be set before the restart, since the offers are created when the game
    // starts.
    AddFile("configs/offers/StarterPack.json", R"({"type": "store::OfferWithSaleConfig", "id": "unlisted"})");
    beforeFirstFrame = [] { support::FixedRemoteConfig::Provide({{"EnableInterstitial", "false"}}); };
    Restart();
    Arrive();

    EXPECT_EQ(TakeErrors("Failed to get productModel for offer with id: unlisted"), 1);
    EXPECT_EQ(TakeErrors("Failed to create offer from config with id: unlisted"), 1);
    // Three configs end up without an offer: the unlisted pack, and two more that go when
    // interstitials are switched off.
    EXPECT_EQ(The<OfferProvider>().GetOffers().size(), Catalogue().offers.size() - 3);
}

// The starter pack takes two turns and the beam pack one, so popups come in the order starter,
// starter, beam, starter. Every second opening of the main page shows one, which makes one popup
// for each call of openTwice.
TEST_F(Offers, ThePopupRotatesAtEveryNthOpeningOfTheMainPage) {
    for (const auto& config : Catalogue().offers) {
        config->showPopup = config->id == "offer_starter" || config->id == "offer_beam";
        config->showPopupCount = config->id == "offer_starter" ? 2 : 1;
    }
    Catalogue().showOfferEachOpenMainPage = 2;
    const auto timesShown = [] {
        return std::pair(Data().PlayerStatistics().GetOfferShowCount("offer_starter"),
                         Data().PlayerStatistics().GetOfferShowCount("offer_beam"));
    };
    const auto openTwice = [this] {
        for (const char* page : {"Shop", "Battle", "Shop", "Battle"}) {
            OpenPage(page);
        }
    };
    // The other settings already allow a popup here, so the level alone holds it back.
    openTwice();
    EXPECT_EQ(timesShown(), std::pair(0, 0)) << "the level is too low";

    Catalogue().minLevelToShowOffer = 1;
    for (const auto& expected : {std::pair(1, 0), {2, 0}, {2, 1}, {3, 1}}) {
        openTwice();
        EXPECT_EQ(timesShown(), expected);
    }
}

TEST_F(Offers, APeriodRunsOutAndBeginsAgainWithTheNextScreen) {
    const auto pack = std::dynamic_pointer_cast<const ProductPackOffer>(Find("offer_starter"));
    const common::UtcTime start = pack->PeriodStart();
    // One hour is still within the period, so showing the popup again must not restart it. After
    // 24 more the countdown stands at zero, and the period begins anew when the popup is next
    // shown, not when it runs out.
    MoveClock(1);
    The<OfferPopup>().InitializeAndShow(pack, "test");
    EXPECT_EQ(pack->PeriodStart(), start);

    MoveClock(24);
    UntilText("Ends in 00:00:00", 3);
    The<OfferPopup>().InitializeAndShow(pack, "test");
    EXPECT_EQ(pack->PeriodStart(), common::UtcNow());
}

TEST_F(Offers, NoCountdownIsLeftAtZeroForAPlayerWhoReturnsDaysLater) {
    The<OfferPopup>().InitializeAndShow(Find("offer_frosty_boost"), "test");
    Wait(0.5);
    MoveClock(48);
    Restart();
    Arrive();
    EXPECT_FALSE(drive::Sees("00:00:00"));

    OpenPage("Shop");
    ScrollTo("DailyOffers");
    // The offer has to be in view for the next check to mean anything, as a missing card would
    // show no zeros either.
    EXPECT_TRUE(drive::Sees("Frosty Boost"));
    EXPECT_FALSE(drive::Sees("00:00:00"));
}

TEST_F(Offers, BehindATimeScaleOfferTheIconHidesAndKeepsTheLastPack) {
    // With these five bought, the time scale offer is first in line, and the icon does not display
    // that one.
    for (const char* id : {"offer_starter", "offer_first_purchase", "offer_beam", "offer_frosty_boost",
                           "offer_legendary_rune"}) {
        TapBuy(id);
        Wait(0.5);
    }
    ASSERT_EQ(Available().front(), "offer_time_scale");
    MainScreenOfferIcon& icon = The<MainScreenOfferIcon>();
    EXPECT_FALSE(icon.Owner().IsActive());
    // Called directly, because an inactive icon cannot be touched on the screen. It still opens
    // the pack that it held last.
    icon.Tap();
    Wait(0.5);
    EXPECT_TRUE(drive::Sees("Gem of Doom"));
}

TEST_F(Offers, AOneTimeOfferArrivesOnceHoweverOftenItIsTapped) {
    int expected = Gems();
    for (const auto* item : static_cast<const ProductPackOffer&>(*Find("offer_first_purchase"))
                                .ProductData->ItemsOf<CurrencyProductItem>()) {
        expected += item->CurrencyType == boot::CurrencyType::Hard ? item->Count : 0;
    }
    // Taps on thirty successive frames, so that some can arrive while the first purchase is still
    // under way. The gems of one purchase are all that may be added.
    for (int frame = 0; frame < 30; ++frame) {
        TapBuy("offer_first_purchase");
        Step();
    }
    EXPECT_EQ(Gems(), expected);
}

TEST_F(Offers, TheOffersWithoutAProductsItemsOutlastARestart) {
    const int gems = Gems();
    for (const char* id : {"offer_time_scale", "offer_remove_forced_ads", "offer_no_ads"}) {
        TapBuy(id);
        Wait(0.5);
    }
    // These offers leave their effect in the advertising data and the balances, so the restart
    // proves that it was saved and not just held in memory.
    Restart();
    Arrive();

    const auto& noAds = static_cast<const NoAdsOffer&>(*Find("offer_no_ads")).Config();
    EXPECT_TRUE(Data().Advertising().IsTimeScalePurchased());
    EXPECT_TRUE(Data().Advertising().IsInterstitialDisabled());
    EXPECT_EQ(Data().Advertising().RewardForAdWatch().value().count, noAds.watchAdReward.count);
    EXPECT_EQ(Gems(), gems + noAds.oneTimeReward.count);
    EXPECT_EQ(
        Data().PlayerResources().GetSkipitsBalance(),
        static_cast<const RemoveForcedAdsOffer&>(*Find("offer_remove_forced_ads")).Config().skipitsCount);
}

TEST_F(Offers, TheCarouselWrapsAndLosesABoughtOffer) {
    OpenPage("Shop");
    ScrollTo("OffersSection");
    // Going back from the first screen wraps to the last one, the frosty boost, and counts as
    // showing it.
    TapObject("PreviousOffer");
    Wait(0.2);
    EXPECT_TRUE(drive::PointOnText("Learn Ice Block"));
    EXPECT_EQ(Data().PlayerStatistics().GetOfferShowCount("offer_frosty_boost"), 1);
    // The spelling has to match the text that the game writes to its analytics.
    EXPECT_THAT(support::AnalyticsSoFar(), HasSubstr("coroucel"));

    // The carousel starts with four screens: these three and offer_first_purchase. Other available
    // offers have none, so it disappears with the fourth purchase.
    for (const char* id : {"offer_frosty_boost", "offer_beam", "offer_starter"}) {
        TapBuy(id);
        Wait(0.5);
    }
    EXPECT_EQ(The<Carousel>().Owner().GetAllInChildren<OfferView>().size(), 1u);
    TapBuy("offer_first_purchase");
    Wait(0.5);
    EXPECT_FALSE(The<Carousel>().Owner().IsActive());
}

TEST_F(Offers, TheCarouselGoesWithItsLastScreenThoughThatOfferStaysOnSale) {
    Data().Advertising().SetInterstitialShown();
    // The section was filled before the interstitial counted as shown, so it is built again to
    // pick up the additional offer.
    The<OffersSectionView>().Initialize();
    // The ids are collected first because each purchase removes views from the list being read.
    std::vector<std::string> shown;
    for (const auto& view : The<Carousel>().Owner().GetAllInChildren<OfferView>()) {
        shown.push_back(view->Offer()->Id());
    }
    ASSERT_THAT(shown, Contains("offer_remove_forced_ads"));
    for (const std::string& id : shown) {
        TapBuy(id);
        Wait(0.5);
    }
    // A purchase takes the screen away even where the offer remains available, so the carousel
    // cannot rely on availability to know when it is empty.
    EXPECT_THAT(Available(), Contains("offer_remove_forced_ads"));
    EXPECT_FALSE(The<Carousel>().Owner().IsActive());
}

TEST_F(Offers, TheSpellBookGetsOnlyOffersThatMayBeShown) {
    const auto channel =
        engine::LoadAsset<SpellBookOfferRequestChannel>("configs/offers/SpellBookChannel.json");
    // offer_no_ads is not among the offers available at the start, so the request is dropped,
    // while the beam pack is available and opens.
    channel->RequestOffer(engine::LoadAsset<OfferConfig>("configs/offers/NoAds.json"));
    Wait(0.5);
    EXPECT_FALSE(drive::Sees("Special offer"));

    channel->RequestOffer(engine::LoadAsset<OfferConfig>("configs/offers/BeamPack.json"));
    Wait(0.5);
    EXPECT_TRUE(drive::Sees("Arcane Secret"));
}

}  // namespace
