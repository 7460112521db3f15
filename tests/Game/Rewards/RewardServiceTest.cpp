/*
 * Checks what granting rewards does to balances, saved records and the log, with no rewards screen
 * involved. The fixture plants its own drop, gem and level tables and loads them before a test
 * opens the services. A match result has to be stored before that opening, because the service
 * works out the drops while it starts. Granted chests are held until opened, and match rewards
 * stay pending until they are collected.
 */
#include "Drive/Sight.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Rewards/RewardProcessor.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/StageDrops/DropRewardCalculator.h"
#include "Support/MetaServicesTest.h"

using namespace rewards;
using namespace boot;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class Granting : public support::MetaServicesTest {
protected:
    Granting() {
        // Each entry has its own level threshold. In stage 1 gold needs level 5 and the Common
        // shard entries need 6 and 8. The Mythic entry needs only level 1, yet it adds nothing to
        // the drops at any level tested below.
        AddFile("configs/rewards/StageDrops.json", R"({"type": "rewards::StageDropsConfig", "dropData": [
            {"stageNumber": 1, "experience": {"level": 2, "value": 30}, "gold": {"level": 5, "value": 100},
             "shardDrops": [{"level": 6, "rarity": "Common", "fixedDrop": 4, "income": 0.5, "chance": 200},
                            {"level": 8, "rarity": "Common", "fixedDrop": 1, "chance": 100},
                            {"level": 1, "rarity": "Mythic", "fixedDrop": 9, "chance": 100}]},
            {"stageNumber": 2, "gembox": {"value": 1}, "gold": {"value": 7}}]})");
        // The only gem is Common while stage 2 falls back to Epic, so the gem box of that stage
        // finds nothing to roll.
        SetTable("gems", R"([{"id": "plain", "rarity": "Common"}])");
        SetTable("stage_gem_rewards", R"([{"stageNumber": 2, "ifEmptyDrop": "Epic"}])");
        SetTable("level_rewards", R"([{"progressionsValue": 2, "type": "Gold", "count": 50}])");
        LoadData();
        // Taken after loading and before any service runs, as the base that later balances are
        // compared with.
        startGold = Gold();
    }

    void ComeBackFromMatch(int stage, int level, int gold) {
        battlefield::MatchProgressResultData result;
        result.StageNumber = stage;
        result.CoreLevel = level;
        result.GoldCollected = gold;
        // Must come before OpenServices: the service looks for a pending result when it starts.
        Data().PlayerProgress().SetMatchResult(result);
        OpenServices();
    }

    static RewardService& Service() { return The<RewardService>(); }
    // Needs a pending result; once the match is collected there is no value to read.
    static RewardList Drops() { return Service().CalculatedMatchResult().value().Rewards; }
    void Grant(RewardList rewards, std::string source = "Offer") {
        EXPECT_TRUE(Finish(Service().CollectRewards(rewards, source, true)));
    }

    const RewardFactory factory;
    int startGold = 0;
};

TEST_F(Granting, EveryKindReachesItsBalanceAndBadOnesAreSkipped) {
    OpenServices();
    const RewardPtr withheld = factory.CreateCurrencyReward(CurrencyType::Soft, 1000);
    withheld->SetAvailableToCollect(false);
    // Three entries must pay nothing without stopping the rest: the null and the shard without a
    // spell each log an error, and the withheld 1000 coins are passed over. Only the 11 coins
    // reach the balance.
    Grant({nullptr, withheld,
           factory.CreateRandomIndividualShardReward(RareType::Rare, 9, SpellId::Undefined),
           factory.CreateCurrencyReward(CurrencyType::Soft, 11), factory.CreateScrollReward(SpellId::Beam),
           factory.CreateIndividualShardReward(SpellId::Wind, 2),
           factory.CreateRandomIndividualShardReward(RareType::Rare, 3, SpellId::Wind),
           factory.CreateUniversalShardReward(RareType::Epic, 4), factory.CreateGemReward("plain", 2),
           factory.CreateProgressReward(ProgressType::Experience, 6), factory.CreateSkipitsReward(77),
           factory.CreateBlueprintReward(GearType::Hat, GearKitType::Default, 8)});

    EXPECT_EQ(TakeErrors("Reward is null. Source: $Offer"), 1);
    EXPECT_EQ(TakeErrors("SpellId is not specified"), 1);
    EXPECT_EQ(Gold(), startGold + 11);
    EXPECT_EQ(Data().PlayerStatistics().GetCurrencyStatistics(CurrencyType::Soft).Earned, 11);
    EXPECT_EQ(Data().CardProgress().GetCardProgress(SpellId::Beam).State, CardState::CanLevelUp);
    // The random shard reward already names Wind, so it goes to that spell: 2 + 3 = 5.
    EXPECT_EQ(Resources().GetIndividualShardBalance(SpellId::Wind), 5);
    EXPECT_EQ(Resources().GetUniversalShardBalance(RareType::Epic), 4);
    EXPECT_EQ(Resources().GetBluePrintsCount(GearType::Hat, GearKitType::Default), 8);
    EXPECT_EQ(Data().PlayerProgress().Experience(), 6);
    EXPECT_THAT(Stored("player_resources_data"), HasSubstr(R"("Skipits":77)"));
    EXPECT_THAT(Stored("inventory_data"), HasSubstr(R"("Gems":["plain","plain"])"));
}

TEST_F(Granting, AChestGrantedTwiceIsHeldTwiceAndEachOpensOnce) {
    OpenServices();
    const RewardPtr chest =
        factory.CreateChestReward({factory.CreateCurrencyReward(CurrencyType::Soft, 10)}, ChestType::Wealth);
    // The same pointer is passed twice on purpose. Each grant makes a separate held chest with its
    // own Id, so opening one leaves the other in the save.
    Grant({chest, chest, factory.CreateChestReward({}, ChestType::Scroll)});
    EXPECT_EQ(Gold(), startGold);

    const auto held = Service().GetPlayerChests();
    ASSERT_THAT(held, SizeIs(3));
    // The scroll chest was granted last but is listed first, so the list does not follow the order
    // of granting.
    EXPECT_EQ(held[0]->ChestType, ChestType::Scroll);
    Finish(held[1]->Open(Service().RewardProcessor()));
    // The second opening logs an error and pays nothing, which keeps the gain at 10 rather than
    // 20.
    Finish(held[1]->Open(Service().RewardProcessor()));
    EXPECT_EQ(TakeErrors("already been collected"), 1);
    EXPECT_EQ(Gold(), startGold + 10);
    EXPECT_THAT(Stored("player_resources_data"),
                testing::AllOf(HasSubstr(held[2]->Id), testing::Not(HasSubstr(held[1]->Id))));
}

TEST_F(Granting, ALevelPaysOnceAndARankNothing) {
    OpenServices();
    int callbacks = 0;
    Start(Service().CollectLevelRewardsRoutine(2, [&] { ++callbacks; }));
    // Started before any Wait, so the repeat comes right behind the first request. One callback
    // and 50 gold in total show that it was turned away.
    Start(Service().CollectLevelRewardsRoutine(2, [&] { ++callbacks; }));
    Start(Service().CollectRatingRewards(100, [&] { ++callbacks; }));
    Wait(0.5);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Gold(), startGold + 50);
    EXPECT_NE(Resources().GetRankRewardState(100), RewardCollectionState::Collected);
}

TEST_F(Granting, DropsFollowTheLevelReachedInTheMatch) {
    OpenServices();
    const auto counts = [](int stage, int level) {
        std::vector<int> result;
        for (const RewardPtr& drop : The<DropRewardCalculator>().CalculateDrops(stage, level, 37, 0)) {
            // Packs a drop into one number: a chest becomes minus the number of its rewards, so -3
            // is a chest holding three, and other drops give their Count.
            result.push_back(drop->As<ChestReward>() ? -engine::Count(drop->As<ChestReward>()->Rewards)
                                                     : drop->Count);
        }
        return result;
    };
    // Level 4 is below the gold threshold of 5, so only the 37 collected coins remain; at level 5
    // they become 37 + 100 = 137.
    EXPECT_THAT(counts(1, 4), ElementsAre(37, 0));
    EXPECT_THAT(counts(1, 5), ElementsAre(137, 0));
    // Only the entry for level 6 is reached, and its chance of 200 yields two rewards. Level 8
    // adds a third, and the three are then packed into a chest.
    EXPECT_THAT(counts(1, 7), ElementsAre(137, 0, 3, 3));
    EXPECT_THAT(counts(1, 8), ElementsAre(137, 0, -3)) << "three shard rewards make a chest";
    EXPECT_THAT(counts(99, 8), IsEmpty());
}

TEST_F(Granting, AMatchPaysOnceHoweverOftenTheGameRestartsBeforeItIsCollected) {
    ComeBackFromMatch(1, 8, 37);
    for (int restart = 0; restart < 2; ++restart) {
        ASSERT_THAT(Drops(), SizeIs(2)) << "gold and a chest, without the 0 gems";
        // Grants the chest but leaves the match uncollected, so the next start must offer the same
        // drops again and hold no chest.
        Grant({Drops().back()}, "Match");  // as the rewards screen does when it opens
        OpenServices();
    }
    // Services have opened three times by now, yet the experience is 30 and not 90: it is paid
    // with the first calculation only.
    EXPECT_EQ(Data().PlayerProgress().Experience(), 30);
    EXPECT_THAT(Resources().Chests(), IsEmpty());

    Grant({Drops().back()}, "Match");
    // This call settles the match: the gold is paid, the pending result disappears and the chest
    // granted just before is kept.
    Finish(Service().CollectMatchRewards(Drops()));
    OpenServices();
    EXPECT_TRUE(Service().IsReady());
    EXPECT_FALSE(Service().CalculatedMatchResult());
    EXPECT_FALSE(Resources().LeastMatchRewards());
    EXPECT_EQ(Gold(), startGold + 137);
    EXPECT_THAT(Resources().Chests(), SizeIs(1));
}

TEST_F(Granting, AGemBoxThatCannotBeRolledLeavesTheOtherDrops) {
    ComeBackFromMatch(2, 1, 0);
    EXPECT_EQ(TakeErrors("Failed to get random gem for Rarity: Epic, Player level: 1"), 1);
    EXPECT_TRUE(Service().IsReady());
    // The remaining drop is the gold; the failed roll costs the gem only.
    EXPECT_THAT(Drops(), SizeIs(1));
}

TEST_F(Granting, AResultThatCannotBeWorkedOutStillLiftsTheLoadingCover) {
    // Stored by hand because ComeBackFromMatch would open the services before the scene below is
    // set up.
    battlefield::MatchProgressResultData result;
    result.StageNumber = 1;
    result.CoreLevel = 8;
    Data().PlayerProgress().SetMatchResult(result);
    // Alone of the services that the cover waits for, this one is in the scene.
    Spawn(R"({"template": "templates/meta/Services.json", "overrides":
        {"MainScreenLoader": {"flow::MainScreenLoader": {"waitServicesReadyCount": 1}}}})");
    ProgressService& progress = The<ProgressService>();
    // Must be subscribed before time passes. Stage 1 pays experience at this level, and the change
    // then throws in the middle of the calculation.
    progress.OnPlayerProgressChanged.Subscribe(&progress, [](const PlayerProgressState&) {
        throw engine::InvalidOperationError("a broken level view");
    });
    // Proves that the cover was up, without which its absence after the wait would mean nothing.
    EXPECT_TRUE(drive::Sees("Loading"));

    Wait(1);
    EXPECT_GE(TakeErrors("a broken level view"), 1);
    EXPECT_FALSE(drive::Sees("Loading"));
    EXPECT_TRUE(Service().IsReady());
}

}  // namespace
