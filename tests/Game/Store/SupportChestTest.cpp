/*
 * Plays the offer of a chest after a lost match. The fixture stores a losing streak and a loss,
 * opens a screen that holds just the chest, and asks its controller to show the button. One test
 * watches the advertisement to its end and the other skips it first; both then read the progress
 * record to learn whether the chest was given.
 */
#include "Drive/Sight.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Game/Store/SupportChest/SupportChestController.h"
#include "Support/BootedGameTest.h"

using namespace testing;
using boot::MatchResult;
using boot::MatchType;
using drive::Sees;

namespace {

/// The chest of a lost match, on a losing streak, with the lost match stored.
class SupportChest : public support::BootedGameTest {
protected:
    SupportChest() {
        PlantSave(R"({"player_statistics_data_1.1": {"LoseStreak": 2}})");
        OpenWith(R"({"name": "Screen", "style": "Screen",
            "children": [{"name": "Chest", "template": "templates/offers/SupportChest.json"}]})");
        // The loss has to be stored before the controller is asked for the button below.
        Data().PlayerProgress().SetMatchResult(battlefield::MatchProgressResultData{
            .MatchType = MatchType::Pvp, .MatchResult = MatchResult::Lose});
        EXPECT_TRUE(engine::FindInScene<store::SupportChestController>()->TryShowSupportChestButton());
        Wait(0.5);
    }

    /// Taps the chest and watches the advertisement to its end, after which the chest leaves the match.
    void WatchTheAd() {
        TapText("Support chest");
        UntilText("Continue");
        Wait(1);
        TapText("Continue");
        Until([] { return engine::Scenes::ActiveName() != "Core"; }, "the way out of the match");
    }

    bool ChestGiven() const {
        // Searches the record's text, so it depends on the JSON having no space after the colon.
        return Record("player_progress_data_1.1").find(R"("SupportChest":true)") != std::string::npos;
    }
};

TEST_F(SupportChest, AWatchedAdAddsTheChestAndLeavesTheMatch) {
    WatchTheAd();
    EXPECT_TRUE(ChestGiven());
    EXPECT_THAT(support::AnalyticsSoFar(), HasSubstr(R"("placement":"lose_chest","unit":"rewarded_video")"));
}

TEST_F(SupportChest, ASkippedAdGivesNothingAndTheChestStaysOnOffer) {
    TapText("Support chest");
    UntilText("Skip");
    Wait(1);
    TapText("Skip");
    Wait(1);
    EXPECT_EQ(TakeErrors("Failed to support chest reward: The advertisement has been closed."), 1);
    EXPECT_FALSE(ChestGiven());
    EXPECT_EQ(engine::Scenes::ActiveName(), "Core");
    ASSERT_TRUE(Sees("Support chest"));

    // The same offer is taken again, which shows that skipping does not use up the chest.
    WatchTheAd();
    EXPECT_TRUE(ChestGiven());
}

}  // namespace
