/*
 * Checks the stage panel of the main screen: moving between stages, starting the shown one,
 * collecting its chests and previewing its gold and enemies. Win changes the player's models
 * without a battle, and Use taps a control and gives the panel time to react. What must outlast
 * the session is checked in the save records or after a restart.
 */
#include <gmock/gmock.h>

#include "Drive/Sight.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Flow/UIScripts/StageInfo/EnemyInfoList.h"
#include "Game/Flow/UIScripts/Stages/CampaignStageNumUI.h"
#include "Game/Flow/UIScripts/Stages/StageChestView.h"
#include "Game/Flow/UIScripts/Stages/StageChestsController.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/StageDrops/DropRewardCalculator.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Support/GameMainScreenTest.h"

using namespace flow;
using battlefield::EnemyVariant;
using boot::ChestViewState;
using drive::PointOnObject;
using drive::Sees;
using testing::HasSubstr;

namespace {

class StagePanel : public support::MainScreenTest {
protected:
    static CampaignStageNumUI& Panel() { return The<CampaignStageNumUI>(); }
    static int Shown() { return Panel().GetCurrentStage()->stageNumber; }

    // Stores the completion and the grade directly, then refreshes the panel so that it shows
    // them.
    static void Win(int stageNumber, boot::StageProgress grade) {
        Data().Player().MarkStageAsComplete(stageNumber);
        Data().StageProgressModel().SetStageProgress(stageNumber, grade);
        Panel().Refresh();
    }

    void Use(const std::string& control) {
        TapObject(control);
        Wait(0.5);
    }
};

TEST_F(StagePanel, OneLockedStageCanBeSeenButIsNeitherSavedNorPlayed) {
    EXPECT_FALSE(PointOnObject("PreviousStage"));
    Use("NextStage");
    EXPECT_TRUE(Sees("Stage 2"));
    EXPECT_FALSE(PointOnObject("NextStage"));
    // The locked stage is only looked at, so the saved selection must not move to it.
    EXPECT_THAT(Record("player_data_1.1"), Not(HasSubstr(R"("CurrentStageOrderNumber":2)")));

    Panel().PlayTap();
    Wait(2);
    ASSERT_TRUE(Sees("Win the previous stage first"));

    Win(1, boot::StageProgress::Complete);
    EXPECT_TRUE(PointOnObject("NextStage"));
    // Stage 2 was reached while it was locked, which saved nothing. Going back and returning
    // selects it again, now unlocked, and this time it is saved.
    Use("PreviousStage");
    Use("NextStage");
    EXPECT_THAT(Record("player_data_1.1"), HasSubstr(R"("CurrentStageOrderNumber":2)"));
    TapText("Play");
    UntilScene("Core");
}

// The play tap asks about the shown stage, not about the count of stages won, which outgrows the campaign
// once it begins again.
TEST_F(StagePanel, AfterTheCampaignBeginsAgainItsFirstStageCanBePlayed) {
    Win(1, boot::StageProgress::Complete);
    Win(2, boot::StageProgress::Complete);
    Data().Player().MarkStagesAsNotComplete({1, 2});
    Panel().Refresh();
    // These two checks make sure that the case is the intended one: the panel shows stage 1 while
    // the player's own number is still 2.
    ASSERT_EQ(Shown(), 1);
    ASSERT_EQ(Data().Player().CurrentStageNumber(), 2);
    TapText("Play");
    UntilScene("Core");
}

TEST_F(StagePanel, MarkersLeadToUncollectedChestsOnTheirSide) {
    // Stage 0 has a grade as well but must not bring up a marker: at stage 1 there is nothing to
    // collect on the earlier side.
    Win(0, boot::StageProgress::Excellent);
    Win(1, boot::StageProgress::Complete);
    Win(2, boot::StageProgress::Complete);
    EXPECT_FALSE(PointOnObject("EarlierChest"));
    Use("LaterChest");
    EXPECT_EQ(Shown(), 2);
    Use("NextStage");
    EXPECT_FALSE(PointOnObject("LaterChest"));
    Use("EarlierChest");
    EXPECT_EQ(Shown(), 1);
}

TEST_F(StagePanel, AChestPaysOnceAndOnlyUpToTheGrade) {
    // A Good grade opens the chests with index 0 and 1 and leaves 2 locked, so exactly two
    // payments are expected however often the chests are tapped.
    Win(1, boot::StageProgress::Good);
    engine::Object listener;
    int paid = 0;
    The<rewards::RewardService>().OnReceivedRewards.Subscribe(&listener, [&] { ++paid; });
    // The two taps in a row try a chest whose payment has only just begun. The second round, after
    // a wait, tries it once it has been paid.
    for (int round = 0; round < 2; ++round) {
        for (const auto& chest : engine::FindAllInScene<StageChestView>()) {
            chest->OnTap();
            chest->OnTap();
        }
        Wait(0.5);
    }
    EXPECT_EQ(paid, 2);

    // Starts again, so the chest states below come from the save.
    Restart();
    Arrive();
    EXPECT_EQ(Data().StageProgressModel().GetChestState(1, 1), ChestViewState::Collected);
    EXPECT_EQ(Data().StageProgressModel().GetChestState(1, 2), ChestViewState::Locked);
}

TEST_F(StagePanel, QuittingRightAfterTheTapKeepsTheChest) {
    Win(1, boot::StageProgress::Complete);
    The<StageChestView>().OnTap();
    // No step runs between the tap and the quit, so both the collected mark and the chest must be
    // kept without waiting for a later frame.
    Quit();
    Launch();
    Until([] { return Data().IsInitialized(); }, "the player data");
    EXPECT_EQ(Data().StageProgressModel().GetChestState(1, 0), ChestViewState::Collected);
    EXPECT_EQ(Data().PlayerResources().Chests().size(), 1u);
}

TEST_F(StagePanel, ATappedChestAndItsMarkAreStoredTogether) {
    Win(1, boot::StageProgress::Complete);
    The<StageChestView>().OnTap();
    // In each frame the two records must agree: either both hold the chest or neither does. A save
    // of only one could lose the chest or pay it twice. The checks after the loop prove that both
    // were written, since two records without it would agree as well.
    for (int frame = 0; frame < 60; ++frame) {
        const bool marked =
            Record("stage_progress_data_1.1").find(R"({"index":0,"state":2})") != std::string::npos;
        const bool held = Record("player_resources_data_1.1").find(R"("Chests":[{)") != std::string::npos;
        ASSERT_EQ(held, marked) << "frame " << frame;
        Step();
    }
    EXPECT_THAT(Record("stage_progress_data_1.1"), HasSubstr(R"({"index":0,"state":2})"));
    EXPECT_THAT(Record("player_resources_data_1.1"), HasSubstr(R"("Chests":[{)"));
}

TEST_F(StagePanel, AChestWithoutARowIsEmpty) {
    EXPECT_FALSE(StageChestsController::GetStageReward(*Panel().GetCurrentStage(), 0)->Rewards.empty());
    // An index with no row still gives a reward object, with an empty list in it.
    EXPECT_TRUE(StageChestsController::GetStageReward(*Panel().GetCurrentStage(), 7)->Rewards.empty());
}

TEST_F(StagePanel, ThePreviewCountsTheStagesGoldBonusOnce) {
    const int waves = static_cast<int>(Panel().GetCurrentStage()->waves.size());
    const rewards::StageDropsData& drops = *The<rewards::DropRewardCalculator>().GetStageDropsData(1);
    // Without a bonus above zero that falls within the stage's waves, the sum below could not show
    // whether the bonus was counted.
    ASSERT_TRUE(drops.gold.value > 0 && drops.gold.level <= waves);
    Use("StageInfo");
    // With 10 waves, an income of 7 and a bonus of 20 this would be 90. Adding the bonus for each
    // wave would give 270.
    EXPECT_TRUE(Sees(std::to_string(waves * drops.goldIncome + drops.gold.value)));
}

TEST_F(StagePanel, TheEnemyListSkipsBossesAndNeverLeadsWithSkeletons) {
    Use("StageInfo");
    EnemyInfoList& list = The<EnemyInfoList>();
    list.SetUp({EnemyVariant::Skeleton, EnemyVariant::OrcElite, EnemyVariant::Orc});
    Wait(0.5);
    std::vector<std::string> names = drive::VisibleTexts();
    // Keeps each name that begins with "Orc", so an elite entry would stay in the list and fail
    // the check if it were shown.
    std::erase_if(names,
                  [](const std::string& text) { return !text.starts_with("Orc") && text != "Skeleton"; });
    EXPECT_THAT(names, testing::ElementsAre("Orc", "Skeleton"));

    // With only an elite left there is nothing to list. That is reported, and the skeleton from
    // the earlier set must be gone.
    list.SetUp(std::vector{EnemyVariant::OrcElite});
    EXPECT_EQ(TakeErrors("No enemies to display"), 1);
    EXPECT_FALSE(Sees("Skeleton"));
}

}  // namespace
