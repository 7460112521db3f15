/*
 * Plays rewarded and interstitial ads in a booted game with faults switched on at the start, load
 * or show step. The launcher shows the ads, a pacing object decides when an interstitial is due,
 * and RewardedSkipits spends a ticket in place of an ad when the player has one. Faults and
 * replaced config files have to be in place before Begin, since advertising starts while the game
 * boots. Callbacks write into one shared list, so a single comparison checks their number, order
 * and message.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Audio/SoundManager.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Image.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Boot/Loader/SceneRouter.h"
#include "Game/Store/Advertising/AdWatchRewardHelper.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"
#include "Game/Store/Advertising/RewardedSkipits.h"
#include "Support/BootedGameTest.h"

using namespace engine;
using namespace store;
using namespace support;
using namespace testing;
using platform::ServiceStep;

namespace {

class Advertising : public BootedGameTest {
protected:
    Advertising() {
        // The limits match whole hours, the unit in which the tests move the clock: 3600 seconds
        // of session is MoveClock(1), and 7200 seconds between ads is MoveClock(2).
        AddFile("configs/store/InterstitialAds.json", R"({"type": "store::InterstitialAdConfig",
            "minLevelToShowAd": 2, "minSessionTimeSecondsToShowAd": 3600, "showDelaySeconds": 7200})");
    }

    void Begin() { OpenWith(R"({"name": "Icon", "template": "templates/store/AdIcon.json"})"); }

    void WatchToTheEnd() {
        UntilText("Continue");
        Wait(1);
        TapText("Continue");
        Wait(1);
    }

    // The handle keeps running while the caller is held up by the ad, so IsRunning tells whether
    // it was released.
    RoutineHandle AskForInterstitial() {
        return boot::CoroutineHandler::StartRoutine(Pacing().TryToShowInterstitialAd("after"));
    }

    // Meets the level and session rules together; no ad has been shown yet, so the delay does not
    // matter.
    void MakeInterstitialDue() {
        Data().PlayerProgress().AddLevel();
        MoveClock(1);
    }

    static AdvertisingLauncher& Ads() { return *AdvertisingLauncher::Instance(); }
    static InterstitialLauncher& Pacing() { return Ads().InterstitialLauncher(); }
    static float Volume() { return Single<SoundManager>().MasterVolume(); }
    static engine::Ref<ui::Image> Icon() { return FindInScene<ui::Image>(); }

    std::vector<std::string> heard;
    // Captures the fixture, so the list must outlive every ad that is still open.
    const RewardedCallback hear = [this](bool success, const std::string& message) {
        heard.push_back(success ? "reward" : "none: " + message);
    };
    const RewardedSkipits::ShownCallback hearShown = [this](bool shown) {
        heard.push_back(shown ? "shown" : "not shown");
    };
    RewardedSkipits skipits;
};

TEST_F(Advertising, ACallerHearsOnceHoweverTheAdEnds) {
    Begin();
    const float volume = Volume();
    ASSERT_TRUE(Ads().TryShowRewarded("shop", hear));
    // The game is silent during an ad; the last volume check proves that all three endings bring
    // the sound back.
    EXPECT_EQ(Volume(), 0);
    WatchToTheEnd();

    ASSERT_TRUE(Ads().TryShowRewarded("shop", hear));
    Wait(1);
    TapText("Skip");
    Wait(1);

    SetFault(ServiceStep::AdShow, true);
    // A failure to show comes after the request was accepted: the call still returns true and the
    // callback carries the bad news.
    ASSERT_TRUE(Ads().TryShowRewarded("shop", hear));
    Wait(1);

    EXPECT_THAT(heard, ElementsAre("reward", "none: The advertisement has been closed.",
                                   "none: The advertisement could not be shown."));
    EXPECT_EQ(TakeErrors("failed to open"), 1);
    EXPECT_EQ(Volume(), volume);
    // Available again after three ads, so a new one is loaded without being asked for.
    EXPECT_TRUE(Ads().IsInitializedAndAvailable(AdvertisingType::Rewarded));
    EXPECT_THAT(AnalyticsSoFar(), HasSubstr(R"("placement":"shop","unit":"rewarded_video")"));
}

TEST_F(Advertising, ARefusedRequestNeverCallsBackAndAsksForALoad) {
    SetFault(ServiceStep::AdLoad, true);
    Begin();
    Allow("failed to load");
    // Lifted only after the load during boot has failed, so the next attempt can succeed.
    SetFault(ServiceStep::AdLoad, false);
    // With neither an ad nor a ticket the reward callback stays silent and only the shown callback
    // hears false. The refusal also starts a load, which is why an ad is ready a second later.
    skipits.ShowRewardedOrUseSkipits(*Icon(), "shop", hear, hearShown);
    EXPECT_EQ(TakeErrors("Ad is not available"), 1);
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("not shown"));
    EXPECT_TRUE(Ads().IsInitializedAndAvailable(AdvertisingType::Rewarded));

    EXPECT_FALSE(Ads().IsInitializedAndAvailable(AdvertisingType::OfferWall));
    EXPECT_EQ(TakeErrors("OfferWall"), 1);
}

TEST_F(Advertising, AFailedStartIsTriedAgainWithTheNextLoader) {
    SetFault(ServiceStep::AdStart, true);
    Begin();
    Allow("failed to load");
    EXPECT_EQ(TakeErrors("failed to start"), 1);
    // Returns false with an error, so the caller must not wait for a callback.
    EXPECT_FALSE(Ads().TryShowRewarded("shop", hear));
    EXPECT_EQ(TakeErrors("Ad initialization issue"), 1);

    SetFault(ServiceStep::AdStart, false);
    // Going back to the loader scene runs the start again, this time without the fault.
    boot::SceneRouter::GoToSceneAsync(boot::SceneType::Loader);
    Wait(1);
    EXPECT_TRUE(Ads().IsInitializedAndAvailable(AdvertisingType::Rewarded));
}

TEST_F(Advertising, AnEmptyUnitIdMeansNoAds) {
    // Test units are switched on, so the filled interstitial id is not used and its missing test
    // id counts as empty. That one gap keeps all advertising from starting, rewarded ads included.
    AddFile("configs/store/AdNetwork.json", R"({"type": "store::AdNetworkConfig", "useTestAdUnit": true,
        "androidAdUnits": {"rewardedAdUnitId": "r", "interstitialAdUnitId": "i", "rewardedAdUnitIdTest": "rt"}})");
    Begin();
    Allow("'Interstitial' was not found");
    EXPECT_EQ(TakeErrors("Invalid ad unit"), 1);
    EXPECT_FALSE(Ads().IsInitialized());
}

TEST_F(Advertising, InterstitialsKeepToEveryPacingRule) {
    Begin();
    // The level rule is met first, so the refusal below can come only from the age of the session.
    Data().PlayerProgress().AddLevel();
    EXPECT_FALSE(Pacing().IsTimeToShow()) << "the session is too young";
    MoveClock(1);
    EXPECT_TRUE(Pacing().IsTimeToShow());
    const auto config = LoadAsset<InterstitialAdConfig>("configs/store/InterstitialAds.json");
    // Changes the loaded asset itself, which the pacing reads too. One level above the player's
    // ends the request at once, and lowering it by one shows that an equal level is enough.
    config->minLevelToShowAd = Data().PlayerProgress().Level() + 1;
    EXPECT_FALSE(AskForInterstitial().IsRunning());
    --config->minLevelToShowAd;

    const RoutineHandle showing = AskForInterstitial();
    Wait(1);
    EXPECT_TRUE(showing.IsRunning());
    // Written while the ad is still open, so quitting in the middle does not make it uncounted.
    EXPECT_THAT(Record("advertising_data_1.1"), HasSubstr(R"("IsInterstitialShown":true)"));
    WatchToTheEnd();
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_TRUE(Ads().IsInitializedAndAvailable(AdvertisingType::Interstitial));

    EXPECT_FALSE(Pacing().IsTimeToShow()) << "one was just watched";
    MoveClock(2);
    EXPECT_TRUE(Pacing().IsTimeToShow());
    Data().Advertising().SetInterstitialAdEnabled(false);
    EXPECT_FALSE(Pacing().IsTimeToShow());
}

TEST_F(Advertising, AnInterstitialThatFailsToOpenReleasesItsCaller) {
    Begin();
    MakeInterstitialDue();
    SetFault(ServiceStep::AdShow, true);
    const RoutineHandle showing = AskForInterstitial();
    Wait(1);
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_GT(Volume(), 0);
    EXPECT_EQ(TakeErrors("Interstitial ad failed to open"), 1);
}

TEST_F(Advertising, AnInterstitialThatFailsOnItsWayIsCountedAndReleasesItsCaller) {
    Begin();
    MakeInterstitialDue();
    // Keeps the pacing object alive after its launcher is destroyed; the reference from Pacing()
    // alone would be left dangling.
    const std::shared_ptr<InterstitialLauncher> pacing = Shared(&Pacing());
    Ads().Owner().Destroy();
    Step();
    const RoutineHandle showing =
        boot::CoroutineHandler::StartRoutine(pacing->TryToShowInterstitialAd("after"));
    Wait(1);
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_EQ(TakeErrors("AdvertisingLauncher"), 1);
    // The attempt counts as shown although no ad appeared.
    EXPECT_THAT(Record("advertising_data_1.1"), HasSubstr(R"("IsInterstitialShown":true)"));
}

TEST_F(Advertising, ATicketReplacesOneAdAndASecondTapIsIgnored) {
    Begin();
    const Sprite adIcon = Icon()->GetSprite();
    Data().PlayerResources().AddSkipits(1);
    EXPECT_NE(Icon()->GetSprite(), adIcon);

    skipits.ShowRewardedOrUseSkipits(*Icon(), "shop", hear, hearShown);
    EXPECT_TRUE(skipits.IsBusy());
    // Ignored because the first request is still busy. The list holds one "reward", and no "shown"
    // either, since a ticket opens no ad.
    skipits.ShowRewardedOrUseSkipits(*Icon(), "shop", hear, hearShown);
    Wait(1);
    EXPECT_THAT(heard, ElementsAre("reward"));
    EXPECT_EQ(Icon()->GetSprite(), adIcon);
    EXPECT_THAT(Record("player_resources_data_1.1"), HasSubstr(R"("Skipits":0)"));
    EXPECT_THAT(AnalyticsSoFar(), HasSubstr(R"({"placement":"shop","balance_before":1,"balance_after":0})"));

    // The ticket is spent, so the same call now plays an ad: "shown" arrives first and the reward
    // at its end.
    skipits.ShowRewardedOrUseSkipits(*Icon(), "shop", hear, hearShown);
    EXPECT_FALSE(skipits.IsBusy());
    WatchToTheEnd();
    EXPECT_THAT(heard, ElementsAre("reward", "shown", "reward"));
}

TEST_F(Advertising, ACallerDestroyedDuringTheAdIsNotCalled) {
    Begin();
    skipits.ShowRewardedOrUseSkipits(*Icon(), "shop", hear);
    // The icon was passed as the owner of the request. Once it is gone the ad still runs to its
    // end, but nobody is called.
    Icon()->Owner().Destroy();
    WatchToTheEnd();
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Advertising, TheWatchRewardIsPaidOnlyAfterItsOffer) {
    Begin();
    const auto gems = [] { return Data().PlayerResources().GetCurrencyBalance(boot::CurrencyType::Hard); };
    const int before = gems();
    // No offer is set yet, so this run pays nothing.
    boot::CoroutineHandler::StartRoutine(AdWatchRewardHelper::TryApplyAdWatchReward());
    Data().Advertising().SetRewardForAdWatch({boot::CurrencyType::Hard, 5});
    boot::CoroutineHandler::StartRoutine(AdWatchRewardHelper::TryApplyAdWatchReward());
    // Restarts right after the payment was started. The total must still be 5, neither lost nor
    // paid a second time.
    Restart();
    UntilScene("Core");
    EXPECT_EQ(gems(), before + 5);
}

}  // namespace
