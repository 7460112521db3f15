/*
 * Tests how the game data service turns JSON tables into ordered and keyed lookups, and what the
 * shipped tables have to fulfil. Tables are replaced with SetTable() before LoadData(), which
 * reads them; afterwards Data() gives the same service. A bad table shows as a logged error and a
 * service that stays uninitialized. The last two tests run on the shipped tables as they are.
 */
#include "Support/GameDataTest.h"

using namespace boot;
using namespace testing;

namespace {

using Tables = support::GameDataTest;

TEST_F(Tables, NothingIsReadBeforeLoadingAndLoadingHappensOnce) {
    EXPECT_THROW(Data().Player(), engine::InvalidOperationError);
    LoadData().Player().SetNickName("Unsaved");
    // The second call has nothing left to wait for. Had it read the records again, the unsaved
    // name would be gone.
    EXPECT_FALSE(Start(Data().Initialize()).IsRunning());
    EXPECT_EQ(Data().Player().Nickname(), "Unsaved");
}

TEST_F(Tables, TheRatingLadderHasThreeSubRanksToARank) {
    const auto& ranks = LoadData().Ranks();
    ASSERT_EQ(ranks.size(), 84u);
    // At both indexes checked the first field equals the index modulo four: 4 gives 0 and 83 gives
    // 3. That fits a rank entry followed by three sub-ranks, so 84 entries make 21 ranks.
    EXPECT_EQ(ranks[4], (rewards::RankData{0, 200, 0, false}));
    EXPECT_EQ(ranks.back(), (rewards::RankData{3, 2175, 2100, true}));
}

TEST_F(Tables, RowsAreGroupedInTheOrderOfFirstAppearance) {
    SetTable("level_rewards", R"([{"progressionsValue": 5, "type": 1, "count": 1},
        {"progressionsValue": 3, "type": 1, "count": 0}, {"progressionsValue": 2, "type": 1, "count": 2},
        {"progressionsValue": 5, "type": 2, "count": 3}])");
    SetTable("chests_rewards", R"([{"chestId": "b", "count": 1}, {"chestId": "a", "count": 2}])");
    SetTable("store_chests", R"([{"chestId": "b", "count": 3}])");
    SetTable("spell_evolutions", R"([{"spellId": 7, "title": "x"}, {"spellId": 1}, {"spellId": 7}])");
    SetTable("gear_progressions", R"([{"type": 2, "level": 4, "unlockSlotIndexes": [1, 2]}])");
    const GameDataService& data = LoadData();

    // Keys keep the order of the table instead of being sorted. Level 3 is missing because its one
    // row has a count of 0.
    EXPECT_THAT(data.LevelRewards().Keys(), ElementsAre(5, 2));
    EXPECT_THAT(data.LevelRewards().At(5),
                ElementsAre(Field(&RewardRow::count, 1), Field(&RewardRow::count, 3)));
    EXPECT_THAT(data.ChestRewards().Keys(), ElementsAre("b", "a"));
    // Rows of the store table join those of the chest table under the same id, after them.
    EXPECT_THAT(data.ChestRewards().At("b"),
                ElementsAre(Field(&ChestRewardRow::count, 1), Field(&ChestRewardRow::count, 3)));
    EXPECT_EQ(data.SpellEvolutions().At(SpellId::Beam).size(), 2u);
    // The table numbers slots from 1 and the lookup from 0, so [1, 2] becomes slots 0 and 1. A
    // slot or a piece without a row reads as level 0, as the next checks show.
    EXPECT_THAT(data.GearSlotUnlockLevel().At(GearType::Ring), ElementsAre(Pair(0, 4), Pair(1, 4)));
    EXPECT_EQ(data.GetSlotUnlockLevel(GearType::Ring, 2), 0);
    EXPECT_EQ(data.GetSlotUnlockLevel(GearType::Hat, 0), 0);
}

TEST_F(Tables, ASpellUnlocksAtTheFirstListedLevelThatGrantsIt) {
    SetTable("level_rewards", R"([{"progressionsValue": 7, "type": 3, "count": 1, "id": "3"},
        {"progressionsValue": 4, "type": 12, "count": 1, "id": "scrolls"},
        {"progressionsValue": 2, "type": 12, "count": 1, "id": "missing"}])");
    SetTable("chests_rewards", R"([{"chestId": "scrolls", "rewardType": 3, "assetId": "Wind"},
        {"chestId": "scrolls", "rewardType": 3, "assetId": "Beam"},
        {"chestId": "scrolls", "rewardType": 7, "assetId": "Katana"}])");
    const SpellUnlockLevelData& unlocks = LoadData().SpellUnlockLevelData();
    // Wind is granted at 7 directly, by its number, and at 4 through the chest. The row for 7
    // stands first in the table and wins, though 4 is lower. The chest that does not exist is
    // passed over.
    EXPECT_EQ(unlocks.TryGetUnlockLevel(SpellId::Wind), 7);
    EXPECT_EQ(unlocks.TryGetUnlockLevel(SpellId::Beam), 4);
    // Katana's row has another reward type than the spells in that chest, so it unlocks nothing.
    EXPECT_EQ(unlocks.TryGetUnlockLevel(SpellId::Katana), std::nullopt);
}

TEST_F(Tables, ABadTableStopsTheLoadingWithAnErrorThatPointsToIt) {
    // Each case holds a table, its rows and a part of the expected error. The doubled slot 3 is
    // reported as key '2', since slots are counted from 0 after loading.
    const std::vector<std::array<std::string, 3>> cases = {
        {"gems", "[{", "tables/gems.json"},
        {"gems", R"([{"rarity": 7}])", "'7' is no RareType"},
        {"gems", R"([{"id": "a"}, {"id": "a"}])", "gems: The key 'a'"},
        {"stage_gem_rewards", R"([{"stageNumber": 1}, {"stageNumber": 1}])",
         "stage_gem_rewards: The key '1'"},
        {"gear_progressions", R"([{"level": 2}, {"level": 2}])", "gear_progressions: The key '2'"},
        {"gear_progressions", R"([{"unlockSlotIndexes": [3, 3]}])", "gear_progressions: The key '2'"},
        {"level_rewards", R"([{"type": 3, "count": 1, "id": "Meteor"}])", "Failed to parse spell id: Meteor"},
    };
    for (const auto& [table, rows, error] : cases) {
        SetTable(table, rows);
        EXPECT_FALSE(LoadData().IsInitialized()) << rows;
        EXPECT_EQ(TakeErrors(error), 1) << rows;
        // Empties the table, so that the next case fails through its own rows and logs a single
        // error.
        SetTable(table, "[]");
    }
}

using ShippedTables = support::GameDataTest;

TEST_F(ShippedTables, EveryLockedSpellIsOnTheLevelLadder) {
    for (const CardProgressData& card : LoadData().CardProgress().Cards()) {
        if (card.State == CardState::Locked) {
            EXPECT_TRUE(Data().SpellUnlockLevelData().TryGetUnlockLevel(card.SpellId))
                << engine::EnumName(card.SpellId);
        }
    }
}

TEST_F(ShippedTables, TheLastThreeSocketsOpenAtRisingLevels) {
    for (const GearData& gear : LoadData().GearModel().GetCurrentGearPreset()) {
        const auto levelOf = [&](int slot) {
            // A slot without a listed level reports 0 and is taken as open from level 1. With a
            // MaxGemCount of 5 the loop below compares slots 2, 3 and 4, each with the one before.
            return std::max(1, Data().GetSlotUnlockLevel(gear.GearType, slot));
        };
        EXPECT_EQ(levelOf(1), 1);
        for (int slot = 2; slot < gear.MaxGemCount; ++slot) {
            EXPECT_GT(levelOf(slot), levelOf(slot - 1)) << engine::EnumName(gear.GearType);
        }
    }
}

}  // namespace
