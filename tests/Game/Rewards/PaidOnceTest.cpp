// Impatient fingers and restarts, wherever a reward waits for the player or for an advertisement.
#include "Engine/Ui/View.h"
#include "Game/Rewards/Screen/ChestPopup.h"
#include "Game/Rewards/Screen/RewardPopup.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Variations/RewardKinds.h"
#include "Support/GameRewardsTest.h"

using namespace rewards;
using drive::Sees;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Tests note the balances before rewards are taken, disturb the payment with taps, restarts or
// advertisements, and finish with ExpectPaid, which compares the exact differences. A reward paid
// twice therefore fails just as one that got lost does.
class PaidOnce : public support::RewardsTest {
protected:
    /// The match drops gold and a chest of shards.
    void WinMatch() {
        // The balances are noted at the end of this helper, while the match rewards are still on
        // offer, so the later difference contains the full payment.
        ComeBackFromStage(1);
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_THAT(Resources().Chests(), SizeIs(1));
        const std::shared_ptr<ChestReward> chest = Service().GetPlayerChests().front();
        for (const RewardPtr& shards : chest->Rewards) {
            // The chest's shard counts are read from the chest itself, and ExpectMatchPaid
            // multiplies their sum.
            _matchShards += shards->Count;
        }
        NoteBalances();
    }

    void OpenLadder() {
        OpenMainScreen(R"("Experience": 250)");
        ui::View::Named("Progress")->Show();
        Wait(1.5);
        NoteBalances();
    }

    void NoteBalances() {
        _gold = Gold();
        _shards = Shards();
    }

    void DoubleTap(const std::string& path) {
        // The point is looked up once, so the second tap lands on the same spot even if the first
        // one moved or removed the object. If there is nothing to tap, value() throws.
        const engine::Vec2 point = drive::PointOnObject(path).value();
        Tap(point);
        Tap(point);
    }

    void FinishAd() {
        Wait(5.5);
        TapText("Continue");
        Wait(0.5);
    }

    /// Takes all that is left, and looks at the balances after one more restart.
    void ExpectPaid(int gold, int shards = 0) {
        // Skipits change neither gold nor shards, so the extra grant can bring up held chests
        // without disturbing the sums. The restart then shows whether anything would be offered
        // again from the save.
        TapThroughRewards();
        Grant(
            {factory.CreateSkipitsReward(1)});  // any reward screen goes on to the chests that are still held
        TapThroughRewards();
        RestartMainScreen();
        EXPECT_FALSE(Screen().IsShowingRewards());
        EXPECT_THAT(Resources().Chests(), IsEmpty());
        EXPECT_EQ(Gold() - _gold, gold);
        EXPECT_EQ(Shards() - _shards, shards);
    }

    void ExpectMatchPaid(int times) { ExpectPaid(MatchGold * times, _matchShards * times); }

private:
    // Adds up the shards of all spells, so the check does not depend on which spells the chest
    // drew. Universal shards are not part of it.
    static int Shards() {
        int total = 0;
        for (const boot::SpellId spell : engine::EnumValues<boot::SpellId>()) {
            total += Resources().GetIndividualShardBalance(spell);
        }
        return total;
    }

    int _gold = 0;
    int _shards = 0;
    int _matchShards = 0;
};

TEST_F(PaidOnce, AMatchAcrossRestartsAtItsListAndAtEachStepOfItsChest) {
    // Three restarts interrupt the payment: at the reward list, at the closed chest, and half a
    // second after the chest was tapped open. The match still has to pay once.
    WinMatch();
    RestartMainScreen();
    EXPECT_THAT(Resources().Chests(), SizeIs(1));
    TapScreen();
    UntilText("Tap to open", 2);
    RestartMainScreen();
    Grant({factory.CreateSkipitsReward(1)});
    TapScreen();
    TapScreen();
    UntilText("Tap to open", 2);
    DoubleTap("ChestPopup");
    Wait(0.5);
    RestartMainScreen();
    ExpectMatchPaid(1);
}

TEST_F(PaidOnce, ADoubleTapOnTheOfferShowsOneAdAndDoubles) {
    WinMatch();
    // Both calls come before a frame has passed, so a second advertisement would show up after the
    // first is finished, or the payment would exceed the double.
    Screen().StartWatchAd();
    Screen().StartWatchAd();
    FinishAd();
    EXPECT_FALSE(Sees("Advertisement"));
    EXPECT_FALSE(Sees("Double it!"));
    ExpectMatchPaid(2);
}

TEST_F(PaidOnce, ARestartDuringTheAdLeavesTheOfferOpenAndOneAfterItKeepsTheDouble) {
    WinMatch();
    TapText("Double it!");
    // One second is well short of the advertisement's end, so the restart cuts it off and the
    // button has to be there again.
    Wait(1);
    RestartMainScreen();
    TapText("Double it!");
    FinishAd();
    // The doubling has to be saved by now, because the rewards themselves have not been taken yet.
    RestartMainScreen();
    ExpectMatchPaid(2);
}

TEST_F(PaidOnce, ASkippedAdPaysThePlainRewards) {
    WinMatch();
    TapText("Double it!");
    Wait(1);
    TapText("Skip");
    Wait(0.5);
    // Skipping counts as a failed doubling: it is logged once and uses up the offer, and the plain
    // rewards remain.
    EXPECT_EQ(TakeErrors("Failed to double reward: "), 1);
    EXPECT_FALSE(Sees("Double it!"));
    ExpectMatchPaid(1);
}

TEST_F(PaidOnce, AnAdThatEndsAfterTheScreenIsGoneIsLoggedAndPaysNothing) {
    WinMatch();
    TapText("Double it!");
    Wait(1);
    // Only the reward screen goes. The advertisement runs on and reports its end to a screen that
    // no longer exists.
    Screen().Owner().Destroy();
    FinishAd();
    EXPECT_EQ(TakeErrors("Failed to double reward: "), 1);
    RestartMainScreen();
    ExpectMatchPaid(1);
}

TEST_F(PaidOnce, AnAdThatCannotStartLeavesTheButtonAlive) {
    // The fault is set before the match ends and stays on for the rest of the test, so no
    // advertisement can load later either.
    SetFault(platform::ServiceStep::AdLoad, true);
    Allow("[AdNetwork");
    WinMatch();
    TapText("Double it!");
    UntilText("Ad is not available.", 1);
    EXPECT_EQ(TakeErrors("[AdvertisingLauncher] Ad is not available"), 1);
    Wait(0.5);
    TapText("OK");
    Wait(0.5);
    // With a skipit in hand the button works without an advertisement. The double tap must still
    // double only once.
    Resources().AddSkipits(1);
    DoubleTap("Double");
    Wait(0.5);
    ExpectMatchPaid(2);
}

TEST_F(PaidOnce, MovingOnWaitsForADoublingThatHasBegun) {
    WinMatch();
    // Two skipits are given so that a second, unwanted doubling could be paid for and would show:
    // the balance has to be 1, not 0.
    Resources().AddSkipits(2);
    Screen().StartWatchAd();
    The<RewardPopup>().OnContinueTap();
    Screen().StartWatchAd();
    Wait(1);
    EXPECT_EQ(Resources().GetSkipitsBalance(), 1);
    ExpectMatchPaid(2);
}

TEST_F(PaidOnce, DoublingIsTooLateOnceThePlayerHasMovedOn) {
    WinMatch();
    Resources().AddSkipits(1);
    // Here the continue tap comes first, so the skipit has to stay unspent and the rewards plain.
    The<RewardPopup>().OnContinueTap();
    Screen().StartWatchAd();
    Wait(1);
    EXPECT_EQ(Resources().GetSkipitsBalance(), 1);
    ExpectMatchPaid(1);
}

TEST_F(PaidOnce, ALevelUnderAHailOfTaps) {
    OpenLadder();
    // Forty taps in all on one button, which has to pay the level's gold once and without opening
    // the reward screen.
    for (int taps = 0; taps < 20; ++taps) {
        DoubleTap("Level2/Plate/Collect");
    }
    EXPECT_FALSE(Screen().IsShowingRewards());
    ExpectPaid(LevelGold);
}

TEST_F(PaidOnce, ALevelsChestAcrossRestartsInItsBurstAndBeforeItsOpening) {
    OpenLadder();
    // The restart follows at once, during the burst. The button can be tapped again afterwards, so
    // the level was not yet marked as collected.
    TapObject("Level3/Plate/Collect");
    RestartMainScreen();
    ui::View::Named("Progress")->Show();
    Wait(1.5);
    DoubleTap("Level3/Plate/Collect");
    UntilText("Tap to open", 3);
    RestartMainScreen();
    // The level is marked as collected while its chest is still closed. From here on the gold
    // depends on the held chest surviving the restart.
    EXPECT_EQ(Resources().GetLevelRewardState(3), boot::RewardCollectionState::Collected);
    ExpectPaid(LevelChestGold);
}

TEST_F(PaidOnce, ALevelWhoseSpellWasBoughtWhileItWaitedPaysShardsInstead) {
    OpenMainScreen(R"("Experience": 650)");
    // Read before the scroll is granted, so the difference would also show shards that came from
    // the scroll itself.
    const int shards = Resources().GetUniversalShardBalance(boot::RareType::Epic);
    Grant({factory.CreateScrollReward(boot::SpellId::Wind)});
    TapThroughRewards();

    // Level 7 holds the scroll of a spell that is now owned, so it pays 100 universal epic shards
    // and leaves no chest behind.
    Service().Start(Service().CollectLevelRewardsRoutine(7, {}));
    Wait(0.5);
    EXPECT_THAT(Resources().Chests(), IsEmpty());
    EXPECT_EQ(Resources().GetUniversalShardBalance(boot::RareType::Epic), shards + 100);
}

TEST_F(PaidOnce, AChestThatIsOpeningWhenOtherRewardsArrive) {
    OpenMainScreen();
    NoteBalances();
    const auto gold = [&] { return factory.CreateCurrencyReward(boot::CurrencyType::Soft, 10); };
    Grant({factory.CreateChestReward({gold(), gold(), gold()}, boot::ChestType::Wealth)});
    The<ChestPopup>().TapToContinue();
    ASSERT_TRUE(The<ChestPopup>().IsGranting());
    // Raising the event only announces ten gold and credits nothing. The total therefore stays at
    // the chest's 3 x 10 = 30, and the interruption must neither lose nor repeat it.
    Service().OnReceivedRewards.Raise({{gold()}, true});
    ExpectPaid(30);
}

/// Chests of 1,234 gold each, held as a save may store them, and the gold that they pay in all.
struct HeldChests {
    std::vector<std::string> ids;  // each chest's "id" member, or none
    int gold;
};

// GoogleTest calls this to describe a parameter in its output, so a failing case is named by its
// id text.
void PrintTo(const HeldChests& held, std::ostream* out) {
    *out << testing::PrintToString(held.ids);
}

class HeldChest : public PaidOnce, public testing::WithParamInterface<HeldChests> {};

TEST_P(HeldChest, OpensOnceWhateverItsStoredIdAndIsGoneAfterARestart) {
    std::string chests;
    for (const std::string& id : GetParam().ids) {
        // Each id text brings its own trailing comma, so an empty one leaves the member out. The
        // text "id": "c", gives {"id": "c", "chestType": 0, ...}.
        chests +=
            fmt::format(R"({}{{{}"chestType": 0, "currencies": [{{"currencyType": 0, "count": 1234}}]}})",
                        chests.empty() ? "" : ", ", id);
    }
    PlantSave(fmt::format(R"({{"player_resources_data_1.1": {{"Currency": {{"Soft": 0, "Hard": 25}},)"
                          R"( "UniversalShards": {{"Common": 0, "Rare": 0, "Epic": 0}}, "Chests": [{}]}}}})",
                          chests));
    OpenLadder();
    // Collecting a level brings up the reward screen, from where the held chests follow. The
    // level's own gold is therefore part of the sum.
    TapObject("Level2/Plate/Collect");
    ExpectPaid(LevelGold + GetParam().gold);
}

// The ids cover a normal, an empty, a missing, a null and a numeric one. The last case holds two
// chests with the same id, and both have to pay: 2 x 1234 = 2468.
INSTANTIATE_TEST_SUITE_P(, HeldChest,
                         testing::Values(HeldChests{{R"("id": "c", )"}, 1234},
                                         HeldChests{{R"("id": "", )"}, 1234}, HeldChests{{""}, 1234},
                                         HeldChests{{R"("id": null, )"}, 1234},
                                         HeldChests{{R"("id": 5, )"}, 1234},
                                         HeldChests{{R"("id": "c", )", R"("id": "c", )"}, 2468}));

}  // namespace
