/*
 * Plays the local advertising and consent services through their on-screen forms. The fixtures
 * append what the callbacks report to one list, so a test can check which events came and in what
 * order. An advertisement is started, loaded and shown in that order, and the helpers step the
 * game after each request so that the answer can arrive. Faults are switched on for single steps
 * to show that a failure is reported and that the same request works once the fault is gone.
 */
#include "Engine/Core/Registry.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Services/IAdvertisingService.h"
#include "Engine/Services/IConsentService.h"
#include "Support/GameTest.h"

using namespace engine;
using namespace testing;
using platform::ServiceStep;

namespace {

class LocalServices : public support::GameTest, public Object {
protected:
    void SetUp() override {
        // The forms' buttons give the feedback of a tap, as the loader's singles do in the game.
        AddFile("dev/Blank.json",
                R"({"objects": [{"name": "Feedback", "template": "templates/boot/Feedback.json"}]})");
        Open("Blank");
    }

    std::vector<std::string> heard;
};

class Advertising : public LocalServices {
protected:
    bool Start() {
        // The callback writes to this local, so the answer has to come within the one Step below.
        // No answer counts as a failure.
        bool started = false;
        Service<IAdvertisingService>().Start(
            {this, [&](std::optional<AdAdapterStates> states) { started = states.has_value(); }});
        Step();
        return started;
    }

    std::shared_ptr<IAd> Load(AdFormat format) {
        std::shared_ptr<IAd> loaded;
        const auto onLoaded = [&](std::shared_ptr<IAd> ad, std::optional<std::string> error) {
            // Exactly one of the two is given, an advertisement or an error.
            EXPECT_NE(ad != nullptr, error.has_value());
            loaded = ad;
        };
        Service<IAdvertisingService>().Load(format, "unit", {this, onLoaded});
        Step();
        return loaded;
    }

    /// Keeps no handle to the advertisement.
    void Show(AdFormat format) {
        const std::shared_ptr<IAd> ad = Load(format);
        ad->paid.Subscribe(this, [this] { heard.push_back("paid"); });
        ad->closed.Subscribe(this, [this] { heard.push_back("closed"); });
        ad->failedToOpen.Subscribe(this, [this] { heard.push_back("failed"); });
        ASSERT_TRUE(ad->CanShow());
        ad->Show({this, [this] { heard.push_back("reward"); }});
        // One showing uses the advertisement up, even when it then fails to open.
        EXPECT_FALSE(ad->CanShow());
        Step(2);
    }
};

TEST_F(Advertising, WatchedToTheEndItRewardsBeforeItClosesAndTheGameWaits) {
    ASSERT_TRUE(Start());
    // With a scale other than 1, the last check can tell that closing restores the earlier scale
    // and not merely normal speed.
    Time::SetScale(2);
    Show(AdFormat::Rewarded);
    const double gameTime = Time::Now();
    Wait(2.5);
    EXPECT_TRUE(drive::Sees("Reward in 3"));
    Shot("house-ad-counting.png");
    // Reloading the scene beneath the open advertisement must neither close it nor let game time
    // run on.
    Scenes::Load(Scenes::ActiveIndex());
    Wait(3);
    Shot("house-ad-finished.png");
    EXPECT_EQ(Time::Now(), gameTime);

    TapText("Continue");
    EXPECT_THAT(heard, ElementsAre("paid", "reward", "closed"));
    EXPECT_THAT(drive::VisibleTexts(), IsEmpty());
    Step();
    EXPECT_FLOAT_EQ(Time::Delta(), 2 * FrameSeconds);
}

TEST_F(Advertising, NeitherASkippedOneNorAnInterstitialRewards) {
    ASSERT_TRUE(Start());
    Show(AdFormat::Rewarded);
    Wait(4.5);
    TapText("Skip");
    Show(AdFormat::Interstitial);
    // An interstitial offers Continue after 3.5 s, while the rewarded one above still offered Skip
    // after 4.5 s.
    Wait(3.5);
    TapText("Continue");
    EXPECT_THAT(heard, ElementsAre("paid", "closed", "paid", "closed"));
}

TEST_F(Advertising, EachStepCanFailAndRecover) {
    SetFault(ServiceStep::AdStart, true);
    EXPECT_FALSE(Start());
    EXPECT_FALSE(Load(AdFormat::Rewarded));
    SetFault(ServiceStep::AdStart, false);
    ASSERT_TRUE(Start());

    SetFault(ServiceStep::AdLoad, true);
    EXPECT_FALSE(Load(AdFormat::Rewarded));
    SetFault(ServiceStep::AdLoad, false);

    SetFault(ServiceStep::AdShow, true);
    Show(AdFormat::Rewarded);
    // A showing that failed must not leave the game paused.
    EXPECT_GT(Time::Delta(), 0);
    SetFault(ServiceStep::AdShow, false);

    Show(AdFormat::Rewarded);
    Show(AdFormat::Interstitial);  // over the other
    // The faulty showing is not paid for. The next is paid as it opens, and the interstitial fails
    // because that one is still open.
    EXPECT_THAT(heard, ElementsAre("failed", "paid", "failed"));
}

class Consent : public LocalServices {
protected:
    void Ask() {
        // Both requests below report here, so one Ask adds two entries. If a form is needed, the
        // second entry comes only when it is answered.
        const IConsentService::Done done(this, [this](std::optional<ConsentError> error) {
            heard.push_back(error ? "error" : Service<IConsentService>().CanRequestAds() ? "yes" : "no");
        });
        Service<IConsentService>().UpdateConsentInformation(done);
        Step();
        Service<IConsentService>().LoadAndShowFormIfRequired(done);
        Wait(1);
    }
};

TEST_F(Consent, IsAskedOnceAndRemembered) {
    Ask();
    Shot("consent-form.png");
    TapText("Accept");
    EXPECT_THROW(TapText("Decline"), drive::Failure);
    Restart();
    Ask();
    // The first run gives "no" before the form and "yes" after Accept. After the restart both
    // requests answer "yes" with no form shown.
    EXPECT_THAT(heard, ElementsAre("no", "yes", "yes", "yes"));
    EXPECT_THAT(drive::VisibleTexts(), IsEmpty());
}

TEST_F(Consent, AFailureIsNoAnswer) {
    for (const ServiceStep step : {ServiceStep::ConsentUpdate, ServiceStep::ConsentForm}) {
        SetFault(step, true);
        Ask();
        SetFault(step, false);
    }
    Ask();
    TapText("Decline");
    // A failed update also fails the form, hence two errors. With only the form failing, the
    // update still says "no" before the error. The last round says "no" before and after Decline.
    EXPECT_THAT(heard, ElementsAre("error", "error", "no", "error", "no", "no"));
    EXPECT_EQ(Record("consent_answer"), "declined");
}

}  // namespace
