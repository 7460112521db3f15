/*
 * Tests the second chance window, where the player picks one of two bonus bundles and pays with
 * gems, an advertisement or a ticket. SetUp replaces the bundles with ones that only raise the
 * castle's maximum health, so Growth tells which bundle was applied and how often: 3 for option
 * one, 10 for option two, 0 for none.
 */
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Bonuses/SecondChance/SecondChanceController.h"
#include "Support/AnalyticsFile.h"
#include "Support/MatchExtrasTest.h"

namespace {

using namespace bonuses;
using drive::Sees;

/// The bundles raise the castle's maximum, by 1 + 2 and by 10, so the castle tells what was applied.
class SecondChance : public support::MatchExtrasTest {
protected:
    void SetUp() override {
        const auto grow = [](int points) {
            return Entry(fmt::format("Grow{}", points),
                         fmt::format(R"("healthPoints": {}, "applyToMaxValue": true)", points), "Health");
        };
        // The config has to be written before OpenExtras, and the starting maximum read after it,
        // since the castle exists only once the scene is open.
        AddFile("configs/bonuses/Bonuses.json",
                fmt::format(R"({{"type": "bonuses::BonusesConfig", "bonusCollectionVariant": [{{}}],
            "secondChanceOptionOne": [{}, {}], "secondChanceOptionTwo": [{}]}})",
                            grow(1), grow(2), grow(10)));
        OpenExtras();
        _startMaxHealth = Castle().MaxHealth();
    }

    void Choose(const std::string& option) {
        Press("Bundles");
        Press(option);
    }

    int Growth() const { return Castle().MaxHealth() - _startMaxHealth; }
    static bool IsOpen() { return Sees("Second chance"); }
    static SecondChanceController& Controller() { return *engine::FindInScene<SecondChanceController>(); }

private:
    int _startMaxHealth = 0;
};

TEST_F(SecondChance, GemsBuyTheChosenBundleOnceAndOnlyWhenTheySuffice) {
    const int price = Settings()->secondChanceSettings.gemPrice;
    // Leaves the player exactly one gem short of the price. The button then takes nothing and the
    // window stays open.
    Data().PlayerResources().SpendCurrency(boot::CurrencyType::Hard, Gems() - price + 1);
    Choose("OptionTwo");
    Press("ForGems");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Gems(), price - 1);

    Data().PlayerResources().AddCurrency(boot::CurrencyType::Hard, 1);
    // Changing the choice before paying must count: the growth at the end is 3, from option one,
    // and not 10.
    Press("OptionOne");
    Press("ForGems");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Gems(), 0);

    Data().PlayerResources().AddCurrency(boot::CurrencyType::Hard, price);
    // The window is closed but the gems would suffice again. Calling the controller directly shows
    // that a second purchase does not apply the bundle again, which would make the growth 6.
    Controller().AcceptForGems();
    EXPECT_EQ(Growth(), 3);
}

TEST_F(SecondChance, OpeningReportsItsPage) {
    Press("Bundles");
    EXPECT_THAT(support::AnalyticsSoFar(), testing::HasSubstr(R"("destination":"secondchance"})"));
}

TEST_F(SecondChance, OnlyTheFirstChoiceStartsTheCountdown) {
    Press("Bundles");
    // Waiting 11 seconds is longer than the countdown, so a window still open here shows that time
    // does not run before a choice is made.
    Wait(11);
    Press("OptionOne");
    Wait(5);
    // These presses come about 5 seconds into the countdown. The window is still open 2 seconds
    // later and closed after 2 more, so it ran from the first choice; a restart would have kept it
    // open.
    Press("OptionOne");
    Press("OptionTwo");
    Wait(2);
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(IsPaused());
    Wait(2);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Growth(), 0);
}

TEST_F(SecondChance, ASkippedAdGivesNothingAndMayBeTriedAgain) {
    Choose("OptionTwo");
    Press("ForAd");
    LeaveAd("Skip");
    EXPECT_EQ(TakeErrors("Failed to get bonus: "), 1);
    // This outlasts the countdown, yet the window still accepts the next ad, so a skipped ad must
    // not let the time run out.
    Wait(11);
    EXPECT_EQ(Growth(), 0);
    EXPECT_FALSE(IsAdWatchRecorded());

    Press("ForAd");
    LeaveAd("Continue");
    EXPECT_EQ(Growth(), 10);
    EXPECT_TRUE(IsAdWatchRecorded());
    EXPECT_EQ(Gold(), 1);
    EXPECT_FALSE(IsOpen());
}

TEST_F(SecondChance, AnAdThatCannotStartIsExplainedAndLeavesTheWindowUsable) {
    Choose("OptionTwo");
    // The ad that is already prepared still opens, so it has to be skipped first. The second press
    // then meets the failure and brings up the message.
    FailFurtherAds();
    Press("ForAd");
    LeaveAd("Skip");
    EXPECT_EQ(TakeErrors("Failed to get bonus: "), 1);
    Press("ForAd");
    EXPECT_TRUE(Sees("Ad is not available."));
    TapText("OK");
    Wait(0.5);
    Press("Decline");
    EXPECT_FALSE(IsOpen());
}

TEST_F(SecondChance, ATicketThatIsBeingSavedShutsOutEveryOtherAnswer) {
    Data().PlayerResources().AddSkipits(2);
    const int gems = Gems();
    Choose("OptionOne");
    // Four answers follow one another with no wait, while the ticket of the first is still being
    // saved. Only that one may count: one bundle is applied, one of the two tickets is spent, and
    // the gems stay untouched.
    Controller().AcceptForAd();
    Controller().AcceptForAd();
    Controller().AcceptForGems();
    Controller().SecondChanceCancel();
    Wait(1);
    EXPECT_EQ(Growth(), 3);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(Data().PlayerResources().GetSkipitsBalance(), 1);
}

}  // namespace
