/*
 * Checks the level and rank ladders: how far each row's bar is filled, which rows a page builds,
 * what a tap on a row reports, and the statistics over recent rated matches. Most tests open the
 * main screen with chosen progress values, show a page by name and then look up its row views in
 * the scene. The fill tests need no game, as they call static functions.
 */
#include "Engine/Ui/View.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/LevelLadder/LevelRewardsView.h"
#include "Game/Rewards/RankLadder/RankView.h"
#include "Game/Rewards/RankLadder/RatingStatisticsView.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Variations/RewardKinds.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"
#include "Support/GameRewardsTest.h"

using namespace rewards;
using boot::RewardCollectionState;
using drive::Sees;
using testing::ElementsAre;
using testing::Pair;
using testing::SizeIs;

namespace {

class Ladders : public support::RewardsTest {
protected:
    // Showing by name skips the menu buttons. The wait lets the page finish appearing before
    // anything is looked up or tapped.
    void Show(std::string_view page) {
        ui::View::Named(page)->Show();
        Wait(1.5);
    }

    RewardPtr ScrollChest() const {
        return factory.CreateChestReward({factory.CreateScrollReward(boot::SpellId::Wind)},
                                         boot::ChestType::Scroll);
    }
};

TEST(LadderBars, NeighbouringRowsJoinUp) {
    const auto level = [](int row, int experience) {
        // The expected fills fit one half plus the distance from the row in levels. At level 5
        // with 25 of 100 experience, row 5 gets 0.5 + 0.25 = 0.75 and row 6 gets 0.5 - 0.75 =
        // -0.25. Results above 1 become 1, and a row further off, such as row 7, gets 0.
        return LevelRewardsView::CalculateFill(
            row, {.Level = 5, .CurrentLevelExperience = experience, .NextLevelExperienceGoal = 100});
    };
    EXPECT_THAT(
        (std::vector{level(4, 25), level(5, 25), level(6, 25), level(7, 25), level(5, 75), level(6, 75)}),
        ElementsAre(1, 0.75f, -0.25f, 0, 1, 0.25f));
    // The same rule in rating steps of 25: at 130, row 125 gets 0.5 + 5/25 = 0.7 and row 150 gets
    // 0.5 - 20/25 = -0.3.
    for (const auto [row, fill] : {std::pair{100, 1.f}, {125, 0.7f}, {150, -0.3f}, {175, 0.f}}) {
        EXPECT_FLOAT_EQ(RankView::CalculateFill(row, 130), fill) << row;
    }
}

TEST_F(Ladders, LevelsWithRewardsGetRowsAndTheFarOnesAreInFog) {
    OpenMainScreen(R"("Experience": 250)");
    Show("Progress");
    std::vector<std::pair<int, bool>> rows;
    for (const auto& row : engine::FindAllInScene<LevelRewardsView>()) {
        rows.emplace_back(row->Level(), row->IsInFog());
    }
    EXPECT_THAT(rows, ElementsAre(Pair(2, false), Pair(3, false), Pair(7, false), Pair(8, true)));
    EXPECT_TRUE(Sees("new spell: 4"));
    // Level 7 is out of the fog but not reached yet, so its button offers no point to tap.
    EXPECT_FALSE(drive::PointOnObject("Level7/Plate/Collect"));

    const RewardPtr gold = factory.CreateCurrencyReward(boot::CurrencyType::Soft, 1);
    const RewardPtr scroll = ScrollChest();
    // With three rewards the scroll chest moves to the middle, while a pair keeps the order it was
    // given. The matcher compares pointers, so the same objects have to come back.
    EXPECT_THAT(RewardItemsView::SortRewards({gold, gold, scroll}), ElementsAre(gold, scroll, gold));
    EXPECT_THAT(RewardItemsView::SortRewards({scroll, gold}), ElementsAre(scroll, gold));
}

TEST_F(Ladders, AnUnfinishedTutorialGetsAnchorsAndHearsOfTheCollecting) {
    // The save has to be planted before the screen opens. It leaves the list of completed
    // scenarios at 1 and 3.
    PlantSave(
        R"({"player_data_1.1": {"Id": "1", "ConsentPermissionStatus": 1, "SelectedSpellSlotIndex": {"0": 5},
                                      "IsTutorialComplete": true, "CompletedScenarios": [1, 3]}})");
    AddFile("templates/tutorial/MetaTutorial.json", "{}");
    OpenMainScreen(R"("Experience": 250)");
    const auto anchorsOf = [](std::string_view page) {
        // Neither page has been shown in this test, yet the search has to find the anchors on
        // both.
        return ui::View::Named(page)->Owner().GetAllInChildren<tutorial::UIAnchor>(engine::Search::All);
    };
    EXPECT_THAT(anchorsOf("Rating"), SizeIs(4));
    const auto anchors = anchorsOf("Progress");
    ASSERT_THAT(anchors, SizeIs(2));
    EXPECT_EQ(anchors[0]->GetAnchorType(), tutorial::UIAnchorType::RewardPage_Level2);

    int taps = 0;
    anchors[0]->OnTap.Subscribe(&Screen(), [&] { ++taps; });
    // The row is tapped directly, and the anchor has to pass that on to its own subscribers
    // exactly once.
    The<LevelRewardsView>().OnTap();
    Wait(1);
    EXPECT_EQ(taps, 1);
}

TEST_F(Ladders, RanksRunSixStepsBeyondTheBestAndOfferNothing) {
    OpenMainScreen(R"("Rating": 130, "BestRating": 161, "MaxUnlockedRank": 150)");
    Resources().UnlockRatingReward(100);
    Show("Rating");
    const auto rows = engine::FindAllInScene<RankView>();
    // The rows rise from 100 in steps of 25. The best rating of 161 reaches step 150, which makes
    // three rows, and six more steps lead to 300.
    ASSERT_THAT(rows, SizeIs(9));
    EXPECT_TRUE(Sees("161") && Sees("Your rank") && Sees("Tier 2") && Sees("Main Tier"));
    EXPECT_FALSE(Sees("Collect"));
    // A tap on a rank without rewards must leave its state at Unlocked instead of marking it
    // Collected.
    rows[0]->OnTap();
    Wait(1);
    EXPECT_EQ(Resources().GetRankRewardState(100), RewardCollectionState::Unlocked);

    // This is the row for 150, above the current rating of 130, so unlocking it logs an error.
    rows[2]->SetState(RewardCollectionState::Unlocked);
    EXPECT_EQ(TakeErrors("Rating is not reached"), 1);
}

TEST_F(Ladders, ARankRowWithRewardsReportsOneTapAfterItsBurst) {
    OpenMainScreen(R"("Rating": 130)");
    Show("Rating");
    RankView& row = *engine::FindAllInScene<RankView>().front();
    const RewardPtr gold = factory.CreateCurrencyReward(boot::CurrencyType::Soft, 4321);
    // The row is filled again with its own rank data but handmade rewards, because the ladder
    // itself offers none. The odd amount 4321 makes its label easy to tell from other texts.
    row.Initialize(row.RankData(),
                   {gold, ScrollChest(), factory.CreateChestReward({gold}, boot::ChestType::Rating)},
                   RewardCollectionState::Unlocked, boot::GameDataService::Instance().PlayerProgress(),
                   The<hero::SpellCardService>());
    row.SetState(RewardCollectionState::Unlocked);
    int taps = 0;
    row.OnViewTap.Subscribe(&row, [&] { ++taps; });
    Step();
    EXPECT_TRUE(Sees("x4321") && Sees("Wind"));
    TapText("Collect");
    TapText("Collect");
    Wait(1);
    // The second tap falls into the burst of the first and must not be reported.
    EXPECT_EQ(taps, 1);
}

TEST_F(Ladders, TheRecordCoversTheLatestFifteenRatedMatches) {
    OpenMainScreen(R"("Rating": 2150)");
    // Sixteen matches are one too many, so the oldest, index 0, drops out. Of the fifteen left,
    // indexes 1 to 4 are wins: 4/15 is shown as 26%. The rating change runs from 2201 to 2150,
    // which is -51. Beam was played in fourteen of them and won three, so 21%, and Wind won its
    // only match.
    for (int index = 0; index < 16; ++index) {
        const bool isWin = index < 5;
        const boot::SpellId spell = index == 1 ? boot::SpellId::Wind : boot::SpellId::Beam;
        boot::GameDataService::Instance().PlayerStatistics().AddMatchStatistics(
            boot::MatchType::Pvp, {.RatingBeforeMatch = 2200 + index,
                                   .StartTimeMs = index,
                                   .Result = isWin ? boot::MatchResult::Win : boot::MatchResult::Lose,
                                   .SelectedSpells = {{{.Spell = spell}}}});
    }
    // The matches were added after the screen had opened, so the view has to be refreshed before
    // its texts are read.
    The<RatingStatisticsView>().RefreshView();
    Show("Rating");
    EXPECT_THAT(drive::VisibleTexts(), testing::IsSupersetOf({"26%", "-51", "21% Wins", "100% Wins",
                                                              "You have reached the maximum rank"}));
}

}  // namespace
