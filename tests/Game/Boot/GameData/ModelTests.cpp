/*
 * Tests the models that hold a player's saved state, from deck, progress and wallet to statistics,
 * cards, tasks and gear. A test may plant stored records first; LoadData() then reads them, and
 * the test drives one model and checks what it holds in memory. Where the saved form matters, the
 * test finishes ApplyChanges() and compares the stored text. Refusals come in several shapes, as
 * exceptions, logged errors, return values or values left unchanged, and the tests fix which one
 * applies. The gear tests at the end share a fixture with their own gems and presets.
 */
#include <climits>

#include "Game/Hero/GemsSystem/Gem.h"
#include "Support/GameDataTest.h"

using namespace boot;
using namespace testing;
using engine::ArgumentOutOfRangeError;
using engine::InvalidOperationError;

namespace {

using Models = support::GameDataTest;

TEST_F(Models, ASpellSitsInOneDeckSlot) {
    PlayerModel& player = LoadData().Player();
    player.SelectCard(SpellId::Fireball, 0);
    player.SelectCard(SpellId::Katana, 1);
    // Fireball is still in slot 0, so it may not enter another slot as well.
    EXPECT_THROW(player.SelectCard(SpellId::Fireball, 2), ArgumentOutOfRangeError);
    // Putting a card into a taken slot replaces the one there: Katana leaves the deck without a
    // separate step.
    player.SelectCard(SpellId::Beam, 1);
    EXPECT_THAT(player.SelectedSpells(), ElementsAre(Pair(0, SpellId::Fireball), Pair(1, SpellId::Beam)));
}

TEST_F(Models, StagesCompleteOnceButScenariosKeepEachMark) {
    PlayerModel& player = LoadData().Player();
    for (int stage : {3, 3, 4}) {
        player.MarkStageAsComplete(stage);
    }
    // Stage 9 was not complete, and asking to unmark it does no harm to the rest.
    player.MarkStagesAsNotComplete({4, 9});
    EXPECT_THAT(player.CompletedStages(), ElementsAre(3));
    // With stage 3 alone complete the current number is 2, so it is not the highest completed
    // stage plus one, which would be 4.
    EXPECT_EQ(player.CurrentStageNumber(), 2);

    player.MarkScenarioAsComplete(ScenarioId::MainMetaScenario, true);
    player.MarkScenarioAsComplete(ScenarioId::MainMetaScenario, true);
    Finish(player.ApplyChanges());
    // Unlike stages, a scenario marked twice is stored twice. Taking the mark back has to remove
    // both copies, or the scenario would still read as complete.
    EXPECT_THAT(Stored("player_data"), HasSubstr(R"("CompletedScenarios":[2,2])"));
    player.MarkScenarioAsComplete(ScenarioId::MainMetaScenario, false);
    EXPECT_FALSE(player.IsScenarioComplete(ScenarioId::MainMetaScenario));
}

TEST_F(Models, UnmarkingAScenarioTakesEveryCopy) {
    Plant("player_data", R"({"CompletedScenarios": [1, 2, 4, 3, 3]})");
    PlayerModel& player = LoadData().Player();
    player.MarkScenarioAsComplete(ScenarioId::ShopMetaScenario, false);
    EXPECT_FALSE(player.IsScenarioComplete(ScenarioId::ShopMetaScenario));
    Finish(player.ApplyChanges());
    // Both copies of 3 are gone, and the others keep their order.
    EXPECT_THAT(Stored("player_data"), HasSubstr(R"("CompletedScenarios":[1,2,4])"));
}

TEST_F(Models, DeckSlotsOpenInOrder) {
    PlayerProgressModel& progress = LoadData().PlayerProgress();
    EXPECT_EQ(progress.TryGetEmptySlotIndex(), 0);
    progress.MarkSlotAsSelected(0);
    progress.MarkSlotAsSelected(1);
    // Two of the four slots are open at the start, and both are now taken. A locked slot is not
    // offered as empty.
    EXPECT_EQ(progress.TryGetEmptySlotIndex(), std::nullopt);
    progress.UnlockCardSlot();
    EXPECT_EQ(progress.TryGetEmptySlotIndex(), 2);
    EXPECT_EQ(progress.TryGetNextLockedSlot(), 3);
    progress.UnlockCardSlot();
    // The previous call opened the fourth and last slot, so this one changes nothing and leaves a
    // log entry.
    progress.UnlockCardSlot();
    EXPECT_EQ(log.Entries().back().text, "No slots to unlock");
}

TEST_F(Models, ProgressRefusesImpossibleValues) {
    PlayerProgressModel& progress = LoadData().PlayerProgress();
    progress.ApplyRating(30);
    // 30 - 50 would be -20; the rating stops at 0, while the best rating keeps the 30.
    progress.ApplyRating(-50);
    EXPECT_EQ(progress.Rating(), 0);
    EXPECT_EQ(progress.BestRating(), 30);

    progress.SetMaxHealthPoints(0);
    EXPECT_EQ(TakeErrors("[PlayerProgressModel] Health points value has to be more than zero."), 1);
    EXPECT_EQ(progress.GetMaxHealthPoints(), 100);

    // The support chest belongs to the latest match result, so there has to be one before it can
    // be enabled.
    EXPECT_THROW(progress.EnableSupportChest(), ArgumentOutOfRangeError);
    progress.SetMatchResult(battlefield::MatchProgressResultData{});
    progress.EnableSupportChest();
    EXPECT_TRUE(progress.LeastMatchResult().value().SupportChest);
}

TEST_F(Models, ListsThatARecordLacksReadAsEmptyAndAreMadeOnTheFirstWrite) {
    // The records exist but have no members, which is not the same as a new player's defaults:
    // even the deck slots are missing, so no empty one is found.
    Plant("player_progress_data", "{}");
    Plant("cards_progressions_data", "{}");
    PlayerProgressModel& progress = LoadData().PlayerProgress();
    EXPECT_THAT(progress.UnlockedItems(), IsEmpty());
    EXPECT_EQ(progress.TryGetEmptySlotIndex(), std::nullopt);
    EXPECT_THAT(Data().CardProgress().Cards(), IsEmpty());

    progress.UnlockItem(UnlockItemType::Shop);
    // The second unlocking of the same item must not add a second entry.
    progress.UnlockItem(UnlockItemType::Shop);
    progress.MarkSlotAsSelected(0);
    EXPECT_THAT(progress.UnlockedItems(), ElementsAre(UnlockItemType::Shop));
    EXPECT_THAT(progress.DeckSlotIndexState(), ElementsAre(Pair(0, DeckSlotState::Card)));
    EXPECT_TRUE(Data().CardProgress().UnlockCard(SpellId::Wind));
    EXPECT_EQ(Data().CardProgress().Cards().size(), 1u);
}

TEST_F(Models, ABalanceChangeIsAnnouncedAndARefusedOneChangesNothing) {
    PlayerResourcesModel& wallet = LoadData().PlayerResources();
    struct Balance {
        std::function<void(int)> add;
        std::function<void(int)> spend;
        std::function<int()> get;
        std::string refusal;
    };
    using Model = PlayerResourcesModel;
    // Binds the wallet and, where there is one, the key in front, so that the amount is the one
    // argument left. This gives all five balances the same three calls, with two keys for
    // blueprints and none for skipits.
    const auto balance = [&](auto add, auto spend, auto get, std::string refusal, auto... key) {
        return Balance{std::bind_front(add, &wallet, key...), std::bind_front(spend, &wallet, key...),
                       std::bind_front(get, &wallet, key...), refusal};
    };
    const std::vector<Balance> balances = {
        balance(&Model::AddCurrency, &Model::SpendCurrency, &Model::GetCurrencyBalance,
                "Soft balance cannot be negative.", CurrencyType::Soft),
        balance(&Model::AddUniversalShard, &Model::SpendUniversalShards, &Model::GetUniversalShardBalance,
                "Shards balance cannot be negative: Epic", RareType::Epic),
        balance(&Model::AddIndividualShard, &Model::SpendIndividualShards, &Model::GetIndividualShardBalance,
                "Shards balance cannot be negative: Katana", SpellId::Katana),
        balance(&Model::AddBluePrints, &Model::RemoveBluePrints, &Model::GetBluePrintsCount,
                "[Ring] [Default] Value to spend 100 greater than balance 99", GearType::Ring,
                GearKitType::Default),
        balance(&Model::AddSkipits, &Model::SpendSkipits, &Model::GetSkipitsBalance,
                "Balance cannot be negative."),
    };
    for (const Balance& tried : balances) {
        SCOPED_TRACE(tried.refusal);
        // The handler refers to locals of this pass, so its subscriptions must not outlive this
        // listener.
        engine::Object listener;
        std::vector<int> heard;
        const auto hear = [&] { heard.push_back(tried.get()); };
        wallet.CurrencyAmountChanged.Subscribe(&listener, hear);
        // All five events feed the same list. An event raised by a balance other than the one
        // tried would show as an extra entry.
        for (auto* event : {&wallet.UniversalShardsChanged, &wallet.IndividualShardsChanged,
                            &wallet.BlueprintsChanged, &wallet.SkipitsChanged}) {
            event->Subscribe(&listener, hear);
        }

        tried.add(99);
        // The balance is 99, so spending 100 is refused. Nothing may be announced for it, and the
        // following spend of 99 shows that the balance was left alone.
        EXPECT_THAT([&] { tried.spend(100); }, ThrowsMessage<engine::Error>(HasSubstr(tried.refusal)));
        tried.spend(99);
        tried.add(INT_MAX);
        // The balance is already at the limit. It stays there instead of wrapping round, and the
        // call is still announced.
        tried.add(1);
        // A negative spend adds, and the positive counterpart of INT_MIN does not fit an int, so
        // this amount cannot simply be negated. The balance has to stay at INT_MAX.
        tried.spend(INT_MIN);
        EXPECT_THAT(heard, ElementsAre(99, 0, INT_MAX, INT_MAX, INT_MAX));
    }
    EXPECT_THROW(wallet.AddCurrency(CurrencyType::Hard, -1), ArgumentOutOfRangeError);
    EXPECT_THROW(wallet.AddSkipits(-1), ArgumentOutOfRangeError);
    // Mythic has no universal shard balance, so adding fails on the key instead of creating one.
    EXPECT_THROW(wallet.AddUniversalShard(RareType::Mythic, 1), engine::KeyNotFoundError);
}

TEST_F(Models, OnlyALevelRewardCanBeUnlockedAgain) {
    PlayerResourcesModel& resources = LoadData().PlayerResources();
    resources.MarkLevelRewardsAsCollected(4);
    resources.MarkLevelRewardsAsCollected(5);
    resources.UnlockLevelReward(5);
    resources.MarkRatingRewardsAsCollected(300);
    // The reward for 300 is already collected and stays so, which leaves nothing available. The
    // one for 400 was not collected, so unlocking it below counts.
    resources.UnlockRatingReward(300);
    EXPECT_EQ(resources.AvailableRewards(ProgressType::Experience), 1);
    EXPECT_EQ(resources.AvailableRewards(ProgressType::Rating), 0);
    resources.UnlockRatingReward(400);
    EXPECT_EQ(resources.AvailableRewards(ProgressType::Rating), 1);
}

TEST_F(Models, RemovingAChestRemovesAllWithItsId) {
    PlayerResourcesModel& resources = LoadData().PlayerResources();
    for (const char* id : {"a", "b", "a"}) {
        resources.AddChest({id, ChestType::Wealth});
    }
    // Passes the id straight from the list that is about to change. Both chests named "a" have to
    // go, not just the first.
    resources.RemoveChest(resources.Chests().front().id);
    EXPECT_THAT(resources.Chests(), ElementsAre(Field(&ChestRewardData::id, "b")));
}

TEST_F(Models, OnlyTwoSidedMatchesMakeStreaks) {
    PlayerStatisticsModel& statistics = LoadData().PlayerStatistics();
    for (int64_t start : {20, 40, 10}) {
        statistics.AddMatchStatistics(MatchType::Pvp, {.StartTimeMs = start, .Result = MatchResult::Win});
    }
    // A defeat in the other match type does not touch the streak of three wins.
    statistics.AddMatchStatistics(MatchType::Pve, {.Result = MatchResult::Lose});
    EXPECT_EQ(statistics.WinStreak(), 3);
    statistics.AddMatchStatistics(MatchType::Pvp, {.StartTimeMs = 30, .Result = MatchResult::Leave});
    // Leaving counts as a loss. Streaks follow the order in which matches are added: the win that
    // started at 40 is later than this match at 30, yet the streak is broken.
    EXPECT_EQ(statistics.WinStreak(), 0);
    EXPECT_EQ(statistics.LoseStreak(), 1);

    const auto startedAt = [](int64_t time) { return Field(&MatchStatisticsData::StartTimeMs, time); };
    // Picks the two latest starts, 40 and 30. The last two added were 10 and 30, so the start time
    // decides here.
    EXPECT_THAT(statistics.GetLeastMatchResults(MatchType::Pvp, 2),
                ElementsAre(startedAt(40), startedAt(30)));
    // Asking for more than there are returns all four of this type, without the Pve match.
    EXPECT_EQ(statistics.GetLeastMatchResults(MatchType::Pvp, 9).size(), 4u);
}

TEST_F(Models, StatisticsCountPerStageCurrencyAndKind) {
    PlayerStatisticsModel& statistics = LoadData().PlayerStatistics();
    // Kept as a reference, so the checks below see each later change.
    const StageStatisticsData& stage = statistics.GetStageStatistics("crypt");
    statistics.AddStageTries("crypt");
    statistics.AddStageAdViews("crypt");
    EXPECT_THAT(stage, FieldsAre(0, 0, 1, 1));
    statistics.CompleteStage("crypt", 10);
    statistics.SetWavesCompleteCount("crypt", 7);
    // Completing the stage sets its tries and ad views back to 0. The 7 waves reported afterwards
    // do not lower the 10 already reached.
    EXPECT_THAT(stage, FieldsAre(10, 1, 0, 0));

    statistics.CurrencyChanged(CurrencyType::Hard, 50, CurrencyActionType::Spend);
    statistics.CurrencyChanged(CurrencyType::Hard, 7, CurrencyActionType::Earn);
    // Earned comes first and spent second, each with its own total; they are not offset against
    // each other.
    EXPECT_THAT(statistics.GetCurrencyStatistics(CurrencyType::Hard), FieldsAre(7, 50));

    using enum FreeProductType;
    for (FreeProductType kind : {Gold, Gold, Gem, Chest}) {
        statistics.AddFreeProductBuy(kind);
    }
    // Kinds can be combined as flags, and their counts are added up: two of Gold and one of Gem
    // make 3.
    EXPECT_EQ(statistics.GetFreeProductBought(Gold | Gem), 3);
    EXPECT_EQ(statistics.GetFreeProductBought(AllOfThem), 4);
}

TEST_F(Models, StoredValuesAtTheLimitsDoNotOverflow) {
    // Each planted value lies at or just under its type's limit, so one more step would overflow.
    // The experience of 2147483640 has room for 7, not for the 100 added below.
    Plant("player_data", R"({"CoreCounter":2147483647})");
    Plant("player_progress_data", R"({"Level":2147483647,"Experience":2147483640,"Rating":2147483647})");
    Plant("player_statistics_data", R"({"PveCastSpellCount":{"Wind":2147483647,"Beam":2147483647}})");
    Plant("player_resources_data", R"({"Currency":{"Soft":2147483647}})");
    Plant("products_data", R"({"OfferIdStartTime":{"a":9223372036854775807}})");
    const GameDataService& data = LoadData();

    data.Player().IncreaseMatchId();
    data.PlayerProgress().AddLevel();
    data.PlayerProgress().AddProgress(100);
    data.PlayerProgress().ApplyRating(1);
    data.PlayerStatistics().AddCastSpell(SpellId::Wind);
    // A negative spend adds.
    data.PlayerResources().SpendCurrency(CurrencyType::Soft, -1);
    // The count of all cast spells adds up two counters that are both full, so the sum has to stop
    // at the limit too.
    EXPECT_THAT((std::array{data.Player().CoreCounter(), data.PlayerProgress().Level(),
                            data.PlayerProgress().Experience(), data.PlayerProgress().Rating(),
                            data.PlayerStatistics().GetAllCastSpellsCount(),
                            data.PlayerResources().GetCurrencyBalance(CurrencyType::Soft)}),
                Each(INT_MAX));
    // The planted time is the largest 64-bit value. What comes back has to be small enough that
    // multiplying it by 1000 does not overflow.
    EXPECT_LT(data.Products().GetOfferStartTime("a").value(), INT64_MAX / 1000);
}

TEST_F(Models, ACardGoesFromLockedToItsHighestLevel) {
    Plant("cards_progressions_data", R"({"Cards":[{"SpellId":1,"State":2}]})");
    CardProgressModel& cards = LoadData().CardProgress();
    // A reference taken before the card changes; the later checks of state and level rely on it
    // following the card.
    const CardProgressData& wind = cards.GetCardProgress(SpellId::Wind);
    // Wind is still locked, and a locked card cannot be upgraded.
    EXPECT_THROW(cards.UpgradeCard(SpellId::Wind, 3), ArgumentOutOfRangeError);
    EXPECT_TRUE(cards.UnlockCard(SpellId::Wind));
    EXPECT_FALSE(cards.UnlockCard(SpellId::Wind));
    // The second argument is the highest level. Wind starts at 1 when unlocked, so this makes it 2
    // with room left, the next call makes it 3 and MaxLevel, and a further one throws without
    // changing the level.
    cards.UpgradeCard(SpellId::Wind, 3);
    EXPECT_EQ(wind.State, CardState::CanLevelUp);
    cards.UpgradeCard(SpellId::Wind, 3);
    EXPECT_EQ(wind.State, CardState::MaxLevel);
    EXPECT_THROW(cards.UpgradeCard(SpellId::Wind, 3), ArgumentOutOfRangeError);
    EXPECT_EQ(wind.Level, 3);

    // One upgrade takes Fireball to level 1, where it can rise further, without an UnlockCard()
    // call in this test.
    cards.UpgradeCard(SpellId::Fireball, 3);
    EXPECT_EQ(cards.GetCardProgress(SpellId::Fireball).State, CardState::CanLevelUp);
    EXPECT_EQ(cards.GetCardProgress(SpellId::Fireball).Level, 1);
}

TEST_F(Models, ProductsKeepEachValueUnderItsOwnMember) {
    ProductsModel& products = LoadData().Products();
    EXPECT_EQ(products.GetProductPurchaseTime("p"), std::nullopt);
    products.AddDailyPurchaseCount("p");
    products.AddDailyPurchaseCount("q");
    // Clearing sets the count to 0 but keeps the entry, as the stored text shows, and leaves "q"
    // alone.
    products.ClearDailyPurchaseCount("p");
    products.AddOfferShowCount("o");
    products.StartOffer("o", 1);
    // Starting an offer again overwrites its start time, so 2 is stored. The numbers used for the
    // times and counts differ, so that a value saved under another's member would show.
    products.StartOffer("o", 2);
    products.SetSurpriseTime(3);
    products.SetProductPurchaseTime("p", 4);
    products.SetProductAdViewCount("p", 5);
    products.SetGemBundleOpenCount("b", 6);
    Finish(products.ApplyChanges());
    EXPECT_EQ(Stored("products_data"),
              R"({"OfferShow":{"o":1},"ProductPurchaseCount":{"p":0,"q":1},"LeastSurpriseTime":3,)"
              R"("OfferIdStartTime":{"o":2},"ProductIdPurchaseTime":{"p":4},"ProductIdAdViews":{"p":5},)"
              R"("GemBundleOpenCount":{"b":6}})");
}

TEST_F(Models, AnActiveTaskIsNotActivatedAgain) {
    PlayerTaskModel& tasks = LoadData().PlayerTasks();
    tasks.ActivateTask("t", 5);
    tasks.SetTaskProgress("t", 2);
    tasks.ActivateTask("t", 9);
    EXPECT_EQ(TakeErrors("Task already activated: t"), 1);
    // The refused activation has changed neither the goal of 5 nor the progress of 2.
    EXPECT_THAT(tasks.GetTaskData("t"), Pointee(FieldsAre("t", 5, 2, PlayerTaskStateType::Active)));

    tasks.SetState("t", PlayerTaskStateType::Collected);
    // An unknown id is passed over and does not create a task, so the list below holds "t" alone.
    tasks.SetState("unknown", PlayerTaskStateType::Collected);
    EXPECT_THAT(tasks.GetTasks(PlayerTaskStateType::Collected), ElementsAre("t"));
    // Once collected, a task may be activated again; it takes the new goal and its progress starts
    // from 0.
    tasks.ActivateTask("t", 9);
    EXPECT_THAT(tasks.GetTaskData("t"), Pointee(FieldsAre("t", 9, 0, PlayerTaskStateType::Active)));
}

TEST_F(Models, TheAdWatchTimeIsKeptToTheMillisecond) {
    AdvertisingModel& advertising = LoadData().Advertising();
    EXPECT_FALSE(advertising.GetLeastAdWatchTime());
    advertising.SetAdWatchTime();
    // Compares raw counts, which fixes the unit as milliseconds: a time cut to whole seconds would
    // not match in general.
    EXPECT_EQ(advertising.GetLeastAdWatchTime().value().time_since_epoch().count(), clock->UtcNowMs());
}

TEST_F(Models, AGemIsOwnedPerCopyButMarkedNewOnce) {
    InventoryModel& inventory = LoadData().InventoryModel();
    inventory.AddGem("a");
    inventory.AddGem("a");
    EXPECT_THAT(inventory.GetNewGems(), ElementsAre("a"));
    inventory.RemoveGem("a");
    EXPECT_THAT(inventory.GetGems(), ElementsAre("a"));
    // Removing one copy already took the mark for new gems away, even though another copy is still
    // owned, so there is nothing left to remove.
    EXPECT_FALSE(inventory.RemoveFromNewGems("a"));
}

TEST_F(Models, ABetterGradeOpensMoreChests) {
    using enum ChestViewState;
    StageProgressModel& stages = LoadData().StageProgressModel();
    const auto chests = [&] {
        return std::array{stages.GetChestState(1, 0), stages.GetChestState(1, 1), stages.GetChestState(1, 2)};
    };
    EXPECT_FALSE(stages.IsAnyToCollect(1));
    stages.SetStageProgress(1, StageProgress::Good);
    // Complete is the lower grade. Reported after Good it must not close the second chest again.
    stages.SetStageProgress(1, StageProgress::Complete);
    EXPECT_THAT(chests(), ElementsAre(CanCollect, CanCollect, Locked));
    stages.SetChestState(1, 0, Collected);
    // The best grade opens the third chest, while the first keeps its collected state and is not
    // offered again.
    stages.SetStageProgress(1, StageProgress::Excellent);
    EXPECT_THAT(chests(), ElementsAre(Collected, CanCollect, CanCollect));
    EXPECT_TRUE(stages.IsAnyToCollect(1));
}

// Gives the gear tests a small set of gems and two stored presets, one with free slots and one
// that already holds as many gems as it may.
class Gear : public support::GameDataTest {
protected:
    /// Two presets of one hat. In the first it holds "might" and a gem of a type that no other gem has.
    GearModel& LoadGear() {
        SetTable("gems", R"([{"id": "might", "gemType": 4}, {"id": "might2", "gemType": 4, "rarity": 2},
            {"id": "haste", "gemType": 1}, {"id": "ring", "gearType": 2}, {"id": "lost", "gemType": 9}])");
        // In preset 0 slots 0 to 3 are unlocked and 2 and 3 are free. In preset 1 slots 0 to 2 are
        // unlocked, yet "lost" sits in slot 3, and its two gems reach the maximum of 2.
        Plant("gears_progressions_data", R"({"GearPresets": {
            "0": [{"GemSlots": {"0": "might", "1": "lost"}, "UnlockedGemSlots": 4, "MaxGemCount": 5}],
            "1": [{"GemSlots": {"0": "might", "3": "lost"}, "UnlockedGemSlots": 3, "MaxGemCount": 2}]}})");
        return LoadData().GearModel();
    }

    // Looks the gem up in the loaded tables, so LoadGear() has to come first.
    static hero::Gem Gem(const std::string& id) { return hero::Gem(Data().Gems().At(id)); }
};

TEST_F(Gear, PlacingAGemReportsTheFirstObstacle) {
    using enum GemsManipulationResults;
    struct Case {
        int preset;
        std::string gem;
        int slot;
        GemsManipulationResults adding;
        GemsManipulationResults swapping;
    };
    // For adding, a taken slot is reported first: "might" into slot 0 gives SlotIsNotEmpty though
    // the same gem is there, and so does slot 3 of preset 1, which is also locked. Slot 4 of
    // preset 0 is locked because 4 slots are open, 0 to 3. Preset 1 refuses the free slot 1
    // because its two gems are the maximum.
    const std::vector<Case> cases = {
        {0, "haste", 2, Success, SlotIsEmpty},
        {0, "haste", 4, SlotIsLocked, SlotIsEmpty},
        {0, "might", 2, SameGemIdAlreadyInstalled, SlotIsEmpty},
        {0, "might2", 2, SameGemTypeAlreadyInstalled, SlotIsEmpty},
        {0, "might", 0, SlotIsNotEmpty, SameGemIdAlreadyInstalled},
        {0, "might2", 0, SlotIsNotEmpty, Success},
        {0, "might2", 1, SlotIsNotEmpty, SameGemTypeAlreadyInstalled},
        {1, "haste", 1, MaxGemCount, SlotIsEmpty},
        {1, "haste", 3, SlotIsNotEmpty, SlotIsLocked},
    };
    GearModel& gear = LoadGear();
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.gem + " into " + std::to_string(tried.slot));
        gear.SetGearPreset(tried.preset);
        GemsManipulationResults result{};
        // Neither question may change the preset, since later cases count on slot 2 still being
        // empty. The returned flag has to agree with the code.
        EXPECT_EQ(gear.CanAddGemInEmptySlot(Gem(tried.gem), tried.slot, result), tried.adding == Success);
        EXPECT_EQ(result, tried.adding);
        // For swapping, an empty slot is reported first, even a locked one. The gem to be replaced
        // does not count as a conflict of type: "might2" may take the place of "might" in slot 0,
        // but not of "lost" in slot 1, because "might" would stay beside it.
        EXPECT_EQ(gear.CanSwapGem(Gem(tried.gem), tried.slot, result), tried.swapping == Success);
        EXPECT_EQ(result, tried.swapping);
    }
}

TEST_F(Gear, GemsGoIntoAndOutOfTheCurrentPreset) {
    GearModel& gear = LoadGear();
    // Adding applies the same rules as the question does and throws on an obstacle, here the gem
    // of the same type in slot 0.
    EXPECT_THROW(gear.AddGem(Gem("might2"), 2), ArgumentOutOfRangeError);
    // A loaded preset holds every piece; one may still go missing in memory.
    std::erase_if(gear.GetCurrentGearPreset(),
                  [](const GearData& piece) { return piece.GearType == GearType::Ring; });
    // This gem belongs to the ring, which has just been taken out of the current preset, so there
    // is no piece to put it into.
    EXPECT_THROW(gear.AddGem(Gem("ring"), 0), engine::ArgumentNullError);
    EXPECT_THROW(gear.SetGearPreset(3), ArgumentOutOfRangeError);
    gear.AddGem(Gem("haste"), 2);
    gear.RemoveGem(Gem("might"));
    EXPECT_THAT(gear.GetGearGems(), ElementsAre("lost", "haste"));
    // The gem was removed from the current preset alone: the first now holds "lost" and "haste",
    // and the second still has "might" and "lost".
    EXPECT_THAT(gear.GetGemsFromAllPresets(), ElementsAre("lost", "haste", "might", "lost"));
}

TEST_F(Gear, AnUpgradeReachesEveryPresetOrNone) {
    GearModel& gear = LoadGear();
    // The hat in preset 1 has a MaxGemCount of 2, below the 3 slots asked for. The one in preset 0
    // has room for 5, yet it has to stay at level 1, so a refusal by one preset holds for both.
    EXPECT_THROW(gear.Upgrade(GearType::Hat, 3), ArgumentOutOfRangeError);
    EXPECT_EQ(gear.GetGearData(GearType::Hat, 0).Level, 1);

    gear.Upgrade(GearType::Ring, 3);
    // Each call adds a level, from 1 to 3 in all. The smaller slot number does not close the third
    // slot that the first call opened.
    gear.Upgrade(GearType::Ring, 2);
    for (int preset : {0, 1}) {
        EXPECT_EQ(gear.GetGearData(GearType::Ring, preset).Level, 3);
        EXPECT_EQ(gear.GetGearData(GearType::Ring, preset).UnlockedGemSlots, 3);
    }
}

}  // namespace
