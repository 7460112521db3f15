/*
 * Drives the reward screen and the reward popup of a running game by taps and waits. Rewards
 * arrive through service events, granting routines, a finished stage or a collected ladder level.
 * Most checks count taps, because a tap may either hurry an animation or move the screen on.
 * Letting the animations end first makes the count equal the number of steps the screen asks for.
 */
#include "Engine/Ui/View.h"
#include "Game/Rewards/Screen/ChestPopup.h"
#include "Game/Rewards/Screen/RewardPopup.h"
#include "Game/Rewards/Variations/RewardKinds.h"
#include "Game/Store/Catalog/ProductData.h"
#include "Support/GameRewardsTest.h"

using namespace rewards;
using boot::ChestType;
using drive::Sees;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class RewardScreen : public support::RewardsTest {
protected:
    RewardPtr Coins(int count) const { return factory.CreateCurrencyReward(boot::CurrencyType::Soft, count); }
    RewardPtr Chest(RewardList contents) const {
        return factory.CreateChestReward(std::move(contents), ChestType::Wealth);
    }

    /// How many taps close the screen when every animation may play out.
    int CountPatientTaps() {
        int taps = 0;
        // The limit of 10 turns a screen that never closes into a wrong count instead of an
        // endless loop.
        for (; Screen().IsShowingRewards() && taps < 10; ++taps) {
            // Long enough for the animation to end, so the tap is not spent on hurrying it. The
            // steps after the tap let the screen react before the loop condition is read again.
            Wait(2.5);
            TapScreen();
            Step(10);
        }
        return taps;
    }
};

TEST_F(RewardScreen, TheListFinishesOnTheFirstTapAndCallsBackOnTheSecondOnly) {
    OpenMainScreen();
    RewardPopup& popup = The<RewardPopup>();
    popup.Owner().SetActive(true);
    int calls = 0;
    popup.OnReceivedRewards({RewardList(4, Coins(1))}, [&] { ++calls; });
    EXPECT_EQ(popup.Owner().Find("Sheet/Row")->ChildCount(), 4);
    // The first tap only completes the list, the second calls back, and the third must not call
    // back again.
    for (const int expected : {0, 1, 1}) {
        TapScreen();
        EXPECT_EQ(calls, expected);
    }

    // Four rewards fitted in the row; five go to the grid, and the row is switched off.
    popup.OnReceivedLevelRewards({77, RewardList(5, Coins(1))}, {});
    Wait(1);
    EXPECT_FALSE(popup.Owner().Find("Sheet/Row")->IsActive());
    EXPECT_EQ(popup.Owner().Find("Sheet/GridFrame/Grid")->ChildCount(), 5);
    EXPECT_TRUE(Sees("77"));

    // The undefined spell costs one logged error but does not stop the popup: the new title
    // appears and the level number is gone.
    popup.OnReceivedRatingRewards({325, {factory.CreateScrollReward(boot::SpellId::Undefined)}}, {});
    Wait(1);
    EXPECT_EQ(TakeErrors("Unknown spell: "), 1);
    EXPECT_TRUE(Sees("Wood III"));
    EXPECT_FALSE(Sees("77"));
}

TEST_F(RewardScreen, ALevelUpShowsTheHealthGainedAndTheScreenClosesOnce) {
    ComeBackFromStage(2);
    EXPECT_TRUE(Sees("100 +5"));
    int closings = 0;
    Screen().RewardsClosed.Subscribe(&Screen(), [&] { ++closings; });
    TapThroughRewards();
    EXPECT_EQ(closings, 1);
}

TEST_F(RewardScreen, WithoutAdsATicketDoesNotBringTheOffer) {
    // Set before the game comes back from the stage, so advertising already fails to start when
    // the rewards appear.
    SetFault(platform::ServiceStep::AdStart, true);
    Allow("[AdNetwork");
    PlantSave(R"({"player_resources_data_1.1": {"Skipits": 3, "Currency": {"Soft": 0, "Hard": 0},
                                                "UniversalShards": {"Common": 0, "Rare": 0, "Epic": 0}}})");
    ComeBackFromStage(1);
    EXPECT_TRUE(Screen().IsShowingRewards());
    EXPECT_FALSE(Sees("Double it!"));
    EXPECT_FALSE(Sees("Level up!"));
}

TEST_F(RewardScreen, OnlyRewardsWorthShowingOpenIt) {
    OpenMainScreen();
    const auto quietProduct = std::make_shared<store::SingleProductData>();
    // None of these five is worth a screen: an empty list, experience alone, an event whose flag
    // is false, plain coins from a product and a rating event.
    Grant({});
    Grant({factory.CreateProgressReward(boot::ProgressType::Experience, 1)});
    Service().OnReceivedRewards.Raise({{Coins(1)}, false});
    Service().OnReceivedProductRewards.Raise({quietProduct, {Coins(1)}});
    Service().OnReceivedRatingRewards.Raise({100, {Coins(1)}});
    EXPECT_FALSE(Screen().IsShowingRewards());

    // The same product opens the screen once it brings a chest, so the contents decide and not the
    // product.
    Service().Start(Service().CollectProductRewards({Chest({Coins(1)})}, quietProduct));
    UntilText("Tap to open", 2);
}

TEST_F(RewardScreen, AChestTakesATapForEachRewardOneForTheListAndOneToClose) {
    OpenMainScreen();
    const int gold = Gold();
    Grant({Chest(
        {Coins(5), Coins(0), factory.CreateSkipitsReward(2),
         factory.CreateRandomIndividualShardReward(boot::RareType::Common, 3, boot::SpellId::Undefined)})});
    // Coins(0) has nothing to show, which leaves three rewards: 3 + 1 for the list + 1 to close =
    // 5.
    EXPECT_EQ(CountPatientTaps(), 5);
    EXPECT_EQ(Gold(), gold + 5);
}

TEST_F(RewardScreen, ANewSpellCannotBeHurriedAndHasNoList) {
    OpenMainScreen();
    Grant({factory.CreateChestReward({factory.CreateScrollReward(boot::SpellId::Wind)}, ChestType::Scroll)});
    // Ten taps without a wait do not get past the new spell. One patient tap then closes the
    // screen, which leaves no room for a list.
    for (int taps = 0; taps < 10; ++taps) {
        TapScreen();
    }
    EXPECT_EQ(CountPatientTaps(), 1);
}

TEST_F(RewardScreen, ChestsWithNothingToShowDoNotTrapThePlayer) {
    OpenMainScreen();
    Grant({Chest({}), Chest({factory.CreateIndividualShardReward(static_cast<boot::SpellId>(99), 1)}),
           Chest({Coins(0), factory.CreateRandomIndividualShardReward(boot::RareType::Epic, 3,
                                                                      boot::SpellId::Undefined)})});
    TapThroughRewards();
    EXPECT_EQ(TakeErrors("Chest is empty"), 1);
    EXPECT_EQ(TakeErrors("SpellCard is empty"), 1);
    EXPECT_THAT(Resources().Chests(), SizeIs(2));
}

TEST_F(RewardScreen, ALaddersChestHidesItsPageAndBringsTheOtherHeldChests) {
    OpenMainScreen(R"("Experience": 250)");
    // Put straight into the resources, so the chest is held without being announced to the screen.
    Resources().AddChest(factory.CreateChestReward({Coins(7)}, ChestType::Match)->ToRecord());
    const engine::Ref<ui::View> ladder = ui::View::Named("Progress");
    ladder->Show();
    Wait(1.5);
    TapObject("Level3/Plate/Collect");
    UntilText("Tap to open", 3);
    EXPECT_TRUE(ladder->IsHidden());
    EXPECT_EQ(CountPatientTaps(), 6);
    // The page returns only after the held chest has been opened too, not after the ladder's own.
    EXPECT_TRUE(ladder->IsVisible());
    EXPECT_THAT(Resources().Chests(), IsEmpty());
}

}  // namespace
