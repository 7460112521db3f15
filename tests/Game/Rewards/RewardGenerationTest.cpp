/*
 * Checks how rewards are created from tables, chances and saved records. Chance is replaced by
 * dictated rolls, so that drawn counts can be worked out exactly. A test first sets its tables,
 * then loads the data, then queues its rolls and asks a factory or provider. Many results are
 * compared by their counts alone, which is why the inputs use numbers that can be told apart.
 */
#include <deque>

#include "Engine/Assets/Codec.h"
#include "Game/Rewards/Generation/GemRewardProvider.h"
#include "Game/Rewards/RewardProvider.h"
#include "Game/Rewards/Types/RewardConstants.h"
#include "Game/Rewards/Types/SortOrders.h"
#include "Support/GameDataTest.h"

using namespace rewards;
using namespace boot;
using testing::ElementsAre;

namespace {

/// Gives the dictated integers, then the lowest; every fraction is a half.
struct Rolls final : engine::Random {
    // The range is not enforced: a dictated number is returned as it is, so a test must queue
    // values that the caller can use, in the order of its draws.
    int Range(int min, int /*max*/) override {
        if (integers.empty()) {
            return min;
        }
        const int next = integers.front();
        integers.pop_front();
        return next;
    }
    float Value() override { return 0.5f; }

    std::deque<int> integers;
};

template <class List>
std::vector<int> Counts(const List& rewards) {
    std::vector<int> counts;
    for (const auto& reward : rewards) {
        counts.push_back(reward->Count);
    }
    return counts;
}

class RewardGeneration : public support::GameDataTest {
protected:
    // The members exist before this body runs, so the rolls can be put in place of the usual
    // random source before a test creates anything. The epic gem has a minimum drop level of 9,
    // which makes it out of reach for a new player.
    RewardGeneration() {
        engine::Provide<engine::Random>(rolls);
        SetTable("gems", R"([{"id": "plain", "rarity": "Common"}, {"id": "green", "rarity": "Uncommon"},
            {"id": "blue", "rarity": "Rare"}, {"id": "late", "rarity": "Epic", "minDropLevel": 9}])");
        SetTable("store_chests", "[]");
    }

    const std::shared_ptr<Rolls> rolls = std::make_shared<Rolls>();
    const RewardFactory factory;
};

TEST_F(RewardGeneration, MultiplyingRoundsHalvesToEvenAndReachesIntoChests) {
    const auto chest = factory.CreateChestReward(
        {factory.CreateSkipitsReward(3), factory.CreateSkipitsReward(5)}, ChestType::Wealth);
    // 3 x 1.5 = 4.5 becomes 4 and 5 x 1.5 = 7.5 becomes 8, each half going to the even neighbour.
    // The chest itself still counts as one and only remembers the factor.
    chest->MultiplyCount(1.5f);
    EXPECT_THAT(Counts(chest->Rewards), ElementsAre(4, 8));
    EXPECT_EQ(chest->Count, 1);
    EXPECT_EQ(chest->Multiplied, 1.5f);
}

TEST_F(RewardGeneration, EveryKindOutlastsItsRecordAndComesBackGroupedByKind) {
    LoadData();
    // The counts act as labels for the kinds, except for the scroll, which has a count of 1. They
    // are listed out of order so that the grouping by kind can be seen.
    RewardList all = {factory.CreateSkipitsReward(8),
                      factory.CreateBlueprintReward(GearType::Ring, GearKitType::Default, 7),
                      factory.CreateGemReward("blue", 6),
                      factory.CreateUniversalShardReward(RareType::Rare, 5),
                      factory.CreateProgressReward(ProgressType::Experience, 9),
                      factory.CreateScrollReward(SpellId::Beam),
                      factory.CreateRandomIndividualShardReward(RareType::Epic, 4, SpellId::Undefined),
                      factory.CreateIndividualShardReward(SpellId::Wind, 3),
                      factory.CreateCurrencyReward(CurrencyType::Hard, 2)};
    const auto chest = factory.CreateChestReward(all, ChestType::Luxury);
    all.push_back(chest);

    const RewardsData record = RewardFactory::SerializeRewards(all);
    const RewardList loaded = factory.CreateRewards(record);
    // The chest comes first, then currency, shards of one spell, random shards, the scroll,
    // progress, universal shards, gems, blueprints and skipits.
    ASSERT_THAT(Counts(loaded), ElementsAre(1, 2, 3, 4, 1, 9, 5, 6, 7, 8));
    // Saving what was loaded must give the same text again, so repeated saves do not drift.
    EXPECT_EQ(engine::ToJson(RewardFactory::SerializeRewards(loaded)).Dump(), engine::ToJson(record).Dump());
    EXPECT_EQ(loaded[0]->As<ChestReward>()->Id, chest->Id);
    // The same order as outside, but without the 9: progress is not kept inside a chest.
    EXPECT_THAT(Counts(loaded[0]->As<ChestReward>()->Rewards), ElementsAre(2, 3, 4, 1, 5, 6, 7, 8));
    EXPECT_THROW(RewardFactory::SerializeRewards({nullptr}), engine::ArgumentOutOfRangeError);
}

TEST_F(RewardGeneration, ASavedGemThatTheTableLacksCostsOnlyItself) {
    LoadData();
    ChestRewardData record("old", ChestType::Wealth);
    // The first gem id is missing from the table. It is logged and left out, while the gem and the
    // skipits after it survive.
    record.gems = {{"gone", 1}, {"plain", 2}};
    record.skipits = {SkipitsRewardData(3)};
    EXPECT_THAT(Counts(factory.CreateChestReward(record)->Rewards), ElementsAre(2, 3));
    EXPECT_EQ(TakeErrors("Unknown gem: gone"), 1);
}

TEST_F(RewardGeneration, AChanceGivesItsHundredsAndRollsTheRest) {
    // Full hundreds are certain drops and the rest has to exceed the roll of one half. So 50 gives
    // none, 51 gives one, and 570 gives five plus one more.
    for (const auto [chance, drops] : {std::pair{0, 0}, {50, 0}, {51, 1}, {100, 1}, {530, 5}, {570, 6}}) {
        EXPECT_EQ(ChanceCalculator().RollDropCount(static_cast<float>(chance)), drops) << chance;
    }
}

TEST_F(RewardGeneration, BlueprintsAreSharedByWeightAndTheRestGoesToTheLargestFraction) {
    LoadData();
    const BlueprintRewardProvider provider;
    // The rolls alternate between gear and weight: gear 0 with weight 10, then gear 0 of those
    // that remain with weight 29. Ten blueprints are split as 10 x 10/39 = 2.56 and 10 x 29/39 =
    // 7.44. That makes 2 and 7, and the one left over goes to the larger fraction, giving 3 and 7.
    rolls->integers = {0, 10, 0, 29};
    const auto two = provider.CalculateBlueprintsRewards({200, 10, 30}, 10);
    ASSERT_THAT(Counts(two), ElementsAre(3, 7));
    EXPECT_NE(two[0]->GearType, two[1]->GearType);

    // A chance of 550 allows five kinds, but three blueprints can fill only three.
    EXPECT_THAT(Counts(provider.CalculateBlueprintsRewards({550, 10, 30}, 3)), ElementsAre(1, 1, 1));
    // Nine kinds are cut to the six gears there are. Weights of zero share evenly, and the seventh
    // blueprint goes to the first.
    EXPECT_THAT(Counts(provider.CalculateBlueprintsRewards({900, 0, 0}, 7)), ElementsAre(2, 1, 1, 1, 1, 1));
    // The 20 does not exceed the roll of 50, so no kind is drawn and the nine blueprints are not
    // paid.
    EXPECT_THAT(provider.CalculateBlueprintsRewards({20, 10, 30}, 9), testing::IsEmpty());
}

TEST_F(RewardGeneration, GemsAreCappedToTheLeastRareAndNeverNone) {
    LoadData();
    const auto roll = [](std::vector<GemChance> chances, int maxCount) {
        std::vector<std::string> ids;
        for (const auto& gem :
             GemRewardProvider().CalculateGemRewards(chances, RareType::Uncommon, maxCount)) {
            ids.push_back(gem->GemRow.id);
        }
        return ids;
    };
    const std::vector<GemChance> hits = {
        {RareType::Rare, 100}, {RareType::Uncommon, 100}, {RareType::Common, 100}};
    // Within the limit the order of the chances is kept. Over the limit, gems are kept from the
    // least rare upwards, so the blue one is dropped.
    EXPECT_THAT(roll(hits, 3), ElementsAre("blue", "green", "plain"));
    EXPECT_THAT(roll(hits, 2), ElementsAre("plain", "green"));
    // The chance of 10 misses, so one gem of the fallback rarity, here Uncommon, takes its place.
    EXPECT_THAT(roll({{RareType::Rare, 10}}, 5), ElementsAre("green"));
    // The chance hits, but the only epic gem needs a higher level, so there is nothing to pick
    // from.
    EXPECT_THROW(roll({{RareType::Epic, 100}}, 5), engine::ArgumentOutOfRangeError);
}

TEST_F(RewardGeneration, AChestsCountsAreDrawnOnceWithinTheirRange) {
    SetTable("chests_rewards", R"([
        {"chestId": "a", "rewardType": "Gold", "count": 10, "randomRange": 20},
        {"chestId": "a", "rewardType": "Gem", "count": 10, "randomRange": 20},
        {"chestId": "a", "rewardType": "ShardUniversalRare", "count": 1.5},
        {"chestId": "nothing", "rewardType": "Gold", "count": 0.5}])");
    LoadData();
    // The rolls act as percentages within 20 either way, and fractions are cut: 10 less 1% is 9.9,
    // so 9, and 10 plus 19% is 11.9, so 11. The row without a range turns 1.5 into 1.
    rolls->integers = {-1, 19};
    const RewardProvider provider;
    EXPECT_THAT(Counts(provider.TryGetChest("a")->Rewards), ElementsAre(9, 11, 1));
    // Both calls return the same object, so a chest shown to the player is the one that is paid,
    // with no new draw.
    EXPECT_EQ(provider.CreateReward(RewardType::ChestWealth, 1, "a"), provider.TryGetChest("a"));
    // Its only row comes to 0.5, which is cut to zero, and a chest with no contents is not
    // created.
    EXPECT_FALSE(provider.TryGetChest("nothing"));
    // A scroll names its spell by number, as the "7" in the next test does, so a spell's name
    // cannot be read.
    EXPECT_THROW(provider.CreateReward(RewardType::Scroll, 1, "Beam"), engine::FormatError);
    EXPECT_THROW(provider.CreateReward(RewardType::Undefined, 1, ""), engine::ArgumentOutOfRangeError);
}

TEST_F(RewardGeneration, TheScrollOfAnOwnedSpellTurnsIntoShardsUnlessItWasCollected) {
    SetTable(
        "chests_rewards",
        R"([{"chestType": "Scroll", "chestId": "beam", "rewardType": "Scroll", "assetId": "7", "count": 1}])");
    SetTable("level_rewards", R"([{"progressionsValue": 2, "type": "ChestScroll", "count": 1, "id": "beam"},
                                  {"progressionsValue": 3, "type": "ChestScroll", "count": 1, "id": "beam"}])");
    LoadData();
    RewardProvider provider;
    EXPECT_TRUE(provider.GetLevelRewards(2).at(0)->IsChestScroll());

    // Level 2 is collected before the spell is owned, so it goes on showing its chest. Level 3 is
    // still open and changes to 100 shards. The provider was created earlier, so it has to look at
    // the player's data on each request.
    Data().PlayerResources().MarkLevelRewardsAsCollected(2);
    Data().CardProgress().UnlockCard(SpellId::Beam);
    EXPECT_TRUE(provider.GetLevelRewards(2).at(0)->IsChestScroll());
    EXPECT_THAT(Counts(provider.GetLevelRewards(3)), ElementsAre(100));
}

TEST_F(RewardGeneration, AnAbandonedMatchPaysOnlyItsSupportChest) {
    SetTable("chests_rewards",
             R"([{"chestType": "Support", "chestId": "help", "rewardType": "Gold", "count": 5}])");
    SetTable("pve_rewards", R"([{"progressionsValue": 1, "type": "Gold", "count": 30}])");
    LoadData();
    const RewardProvider provider;
    battlefield::MatchProgressResultData match;
    match.MatchType = MatchType::Pve;
    EXPECT_THAT(Counts(provider.GetMatchRewards(1, match)), ElementsAre(30));
    // Giving up removes the stage's 30 gold, but a support chest that was earned is still paid,
    // and without the gold.
    match.MatchResult = MatchResult::GiveUp;
    EXPECT_THAT(provider.GetMatchRewards(1, match), testing::IsEmpty());
    match.SupportChest = true;
    EXPECT_THAT(provider.GetMatchRewards(1, match), ElementsAre(provider.TryGetChest("help")));
}

TEST(RewardTypes, OrdersAndKeys) {
    EXPECT_EQ(RarityExtension::TryGetRareTypeFromOrder(RarityExtension::GetSoringOrder(RareType::Common) + 1),
              RareType::Uncommon);
    // An order outside the known rarities gives an empty result, whereas an undefined gear throws.
    EXPECT_FALSE(RarityExtension::TryGetRareTypeFromOrder(7));
    EXPECT_EQ(RarityExtension::GetGemWeight(RareType::Rare), 25);
    EXPECT_THROW(GearExtension::GetSoringOrder(GearType::Undefined), engine::ArgumentOutOfRangeError);
    EXPECT_EQ(RewardConstants::GetRewardType("Prints"), RewardType::BluePrint);
    EXPECT_EQ(RewardConstants::GetChestType("ChestPvP"), ChestType::Match);
    // Chest names are matched with their exact case, and an unknown one throws instead of falling
    // back to a default.
    EXPECT_THROW(RewardConstants::GetChestType("chestmatch"), engine::ArgumentOutOfRangeError);
}

}  // namespace
