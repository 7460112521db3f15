/*
 * Pins down the numbers of progression: experience to level, match results to experience and
 * rating, and rating to rank. The fixture replaces the shipped curve with a small one of five
 * levels, so the expected values can be worked out by hand. Some tests build calculators directly
 * on that curve, while the level-up test runs the service and looks at events, open rewards and
 * stored data.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Game/Rewards/Progressions/MatchProgressionCalculator.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Rewards/Progressions/RanksConfig.h"
#include "Game/Rewards/Progressions/RatingProgress.h"
#include "Support/MetaServicesTest.h"

using namespace rewards;
using namespace boot;

namespace {

constexpr const char* CurvePath = "configs/rewards/GameProgression.json";

class Progression : public support::MetaServicesTest {
protected:
    Progression() {
        AddFile(CurvePath, R"({"type": "rewards::GameProgressionConfig", "maxLevel": 5,
            "baseCalcualtion": {"baseExperience": 100, "multiplier": 1.5, "growStep": 20},
            "winCalcualtion": {"baseExperience": 60, "multiplier": 1, "growStep": 5},
            "winPvpPoints": 30, "winRatingFactor": 10, "losePvpPoints": -20, "loseRatingFactor": 10})");
    }

    static engine::Ref<GameProgressionConfig> Curve() {
        return engine::LoadAsset<GameProgressionConfig>(CurvePath);
    }
};

TEST_F(Progression, TheLevelFollowsTheCurveUpToItsEnd) {
    const LevelProgress curve(Curve());
    // The goals fit base + growStep x (n - 1) + (n - 1)^multiplier, with fractions cut: 100, 121,
    // 142, 165 and 188 for levels 1 to 5. Level 3 therefore starts at 100 + 121 = 221. At 716, the
    // end of level 5, the level stays at the maximum.
    for (const auto [experience, level] :
         {std::pair{0, 1}, {99, 1}, {100, 2}, {220, 2}, {221, 3}, {716, 5}, {5000, 5}}) {
        EXPECT_EQ(curve.CalculateLevel(experience), level) << experience;
    }
    // Level 5 starts at 100 + 121 + 142 + 165 = 528. At the last level the experience within the
    // level keeps growing past its goal of 188.
    EXPECT_EQ(curve.CalculateProgress(5, 4, 5000, 0), (PlayerProgressState{5, 4, 0, 5000, 5000 - 528, 188}));
    EXPECT_FALSE(curve.TryGetHealthForLevel(6));
    EXPECT_EQ(TakeErrors("Failed to get health for Level: 6"), 1);
}

TEST_F(Progression, AJumpUnlocksEveryLevelAndIsAnnouncedOnce) {
    OpenServices();
    ProgressService& service = The<ProgressService>();
    std::vector<int> levelUps;
    service.OnLevelUp.Subscribe(&service, [&](int level) { levelUps.push_back(level); });

    // The goal of level 3 counts from zero, 100 + 121 + 142 = 363, so one step leads from level 1
    // to 4. Only the level reached is announced, but levels 2, 3 and 4 each leave a reward to
    // collect.
    Start(service.ApplyProgress(ProgressType::Experience, service.GetLevelExperienceGoal(3)));
    Start(service.ApplyProgress(ProgressType::Experience, 1));
    Start(service.ApplyProgress(ProgressType::Rating, 500));
    Wait(0.5);
    EXPECT_THAT(levelUps, testing::ElementsAre(4));
    EXPECT_EQ(Resources().AvailableRewards(ProgressType::Experience), 3);
    EXPECT_EQ(Data().PlayerProgress().Rating(), 0);
    EXPECT_THAT(Stored("player_progress_data"), testing::HasSubstr(R"("MaxHealthPoints":115)"));

    Finish(service.SetProgress(ProgressType::Experience, 0));
    // Setting the experience back lowers the level in the service's state, while the stored player
    // level stays at 4.
    EXPECT_EQ(service.PlayerProgressState().Level, 1);
    EXPECT_EQ(Data().PlayerProgress().Level(), 4);
}

TEST_F(Progression, RatedMatches) {
    const MatchProgressionCalculator calculator(Curve());
    EXPECT_EQ(calculator.CalculateExperiencePoints(3, MatchResult::Win), 72);
    EXPECT_EQ(calculator.CalculateExperiencePoints(3, MatchResult::GiveUp), 0);
    // The rating gap of 120 divided by the factor 10 adds 12 points, so a win gives 30 + 12 = 42
    // and giving up costs 20 + 12 = 32. A loss takes no more than the player has, so 15 points
    // fall to zero and not below.
    EXPECT_EQ(calculator.CalculateRatingPoints(MatchResult::Win, 500, 620), 42);
    EXPECT_EQ(calculator.CalculateRatingPoints(MatchResult::GiveUp, 500, 620), -32);
    EXPECT_EQ(calculator.CalculateRatingPoints(MatchResult::Lose, 15, 620), -15);
    // The calculator sees these changes because loading the curve again yields the same object. A
    // factor of zero or less switches the gap off and leaves the plain 30 and -20.
    Curve()->winRatingFactor = 0;
    Curve()->loseRatingFactor = -1;
    EXPECT_EQ(calculator.CalculateWinPoints(120), 30);
    EXPECT_EQ(calculator.CalculateLosePoints(500, 120), -20);
}

TEST_F(Progression, RanksAndTheirLooks) {
    LoadData();
    // Steps are 25 apart and a rating belongs to the highest step it has reached, so 199 gives
    // 175. Ratings below 100 still get the first step, and those beyond the end get the last.
    for (const auto [rating, step] :
         {std::pair{0, 100}, {124, 100}, {125, 125}, {199, 175}, {200, 200}, {9999, 2175}}) {
        EXPECT_EQ(RatingProgress::CalculateRankForRating(rating).TargetRating, step) << rating;
    }
    const RankData first = RatingProgress::Ranks().front();
    EXPECT_EQ(RatingProgress::CalculateNextSubRank(first).value().TargetRating, 125);
    EXPECT_EQ(RatingProgress::CalculateNextRank(first).value().TargetRating, 200);
    EXPECT_FALSE(RatingProgress::CalculateNextSubRank(RatingProgress::Ranks().back()));

    const auto looks = engine::LoadAsset<RanksConfig>("configs/rewards/Ranks.json");
    for (const RankData& step : RatingProgress::Ranks()) {
        // Looks exist per hundred, and the integer division finds them: step 175 uses the look of
        // 100, and step 2175 that of 2100.
        EXPECT_EQ(looks->GetRankOf(step).value().targetRating, step.TargetRating / 100 * 100);
    }
}

}  // namespace
