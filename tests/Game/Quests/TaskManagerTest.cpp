/*
 * Checks how quest tasks are counted, activated, paid and reset. Manager and Spend build the
 * configuration as JSON, from which a PlayerTaskManager is spawned; statistics come in through
 * StatisticsTracker or straight into the model, and states and progress are read back from the
 * player's data. Refreshing takes several steps, so a test waits until the manager is done before
 * it reads anything. Time is moved by hand through the clock, except in the last suite, which
 * plants a stored start relative to now.
 */
#include "Engine/Core/Time.h"
#include "Game/Quests/PlayerTaskManager.h"
#include "Game/Quests/StatisticsTracker.h"
#include "Game/Quests/Validators/TaskProcessor.h"
#include "Support/GameDataTest.h"

using namespace boot;
using namespace quests;
using enum PlayerTaskStateType;
using testing::ElementsAre;

namespace {

// Stands in for the part of the game that pays rewards. It notes the id of each task it is asked
// to collect and finishes at once, so a reset that waits for the payment can go on.
struct Payer : engine::Object, IPlayerTaskEventListener {
    bool PaysRewards() const override { return true; }
    engine::Routine OnNeedToForceCollect(PlayerTask task) override {
        paid.push_back(task.Id());
        co_return;
    }

    std::vector<std::string> paid;
};

/// A manager with one section, whose daily period is half a day.
std::string Manager(const std::string& section, const std::string& tasks) {
    // Both arguments are pasted in as raw JSON: the section is a run of fields without braces, the
    // tasks are objects separated by commas, without the brackets.
    return R"({"quests::PlayerTaskManager": {"spellCollectionConfig": "configs/spells/Spells.json",
            "tasksConfig": {"dailySectionDays": 0.5, "sections": [{)" +
           section + R"(, "tasks": [)" + tasks + "]}]}}}";
}

std::string Spend(const std::string& id, int target, const std::string& more = "") {
    // Doubled braces are fmt's way to write a single one. The extra fields follow the target
    // directly, so they must bring their own leading comma.
    return fmt::format(
        R"({{"type": "quests::CurrencyTaskConfig", "id": "{}", "action": "Spend", "targetValue": {}{}}})", id,
        target, more);
}

class Tasks : public support::GameDataTest {
protected:
    Tasks() { LoadData(); }

    /// Starts a manager with one section.
    void Begin(const std::string& section, const std::string& tasks) {
        manager = Spawn<PlayerTaskManager>(Manager(section, tasks));
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // run on with a manager that is still refreshing.
        ASSERT_TRUE(StepUntil([&] { return !manager->IsRefreshing(); }));
    }

    void SpendAndProcess(int gold) {
        // The spending has to be recorded before the tasks are processed, or this round would not
        // count it.
        Finish(StatisticsTracker::OnCurrencyChanged(CurrencyType::Soft, gold, CurrencyActionType::Spend));
        Finish(manager->ProcessTasks());
    }

    static std::vector<std::string> In(PlayerTaskStateType state) {
        return Data().PlayerTasks().GetTasks(state);
    }

    engine::Ref<PlayerTaskManager> manager;
};

TEST_F(Tasks, EveryKindCountsItsOwnStatistic) {
    PlayerStatisticsModel& statistics = Data().PlayerStatistics();
    Finish(StatisticsTracker::OnCurrencyChanged(CurrencyType::Hard, 7, CurrencyActionType::Earn));
    // Two Luxury chests in one purchase count as 2. Gems are a payment, so the free product tasks
    // leave this purchase out.
    Finish(StatisticsTracker::OnAnyProductBuy(
        {PaymentMethod::Gem, StoreSectionType::Chests, {ChestType::Luxury, ChestType::Luxury}}));
    // A product paid for by watching an advertisement counts as free. With the Skipits below that
    // makes 2 for any type, but 1 for the Gold and Chest filter; its Wealth chest is the third for
    // any chest type.
    Finish(StatisticsTracker::OnAnyProductBuy(
        {PaymentMethod::AdView, StoreSectionType::Gold, {ChestType::Wealth}}));
    Finish(StatisticsTracker::OnAnyProductBuy({PaymentMethod::Free, StoreSectionType::Skipits}));
    Finish(StatisticsTracker::OnSurpriseCollected());
    Finish(StatisticsTracker::OnCastSpell(MatchType::Pve, SpellId::MagicBolt));
    statistics.CompleteStage("one", 5);
    for (MatchResult result : {MatchResult::Win, MatchResult::Lose, MatchResult::Leave}) {
        statistics.AddMatchStatistics(MatchType::Pvp, {.Result = result});
    }

    // Each row holds a task kind, its own fields and the progress expected from the statistics
    // above. A Lose task that names no match type misses the Pvp loss, which the row after it
    // finds by naming Pvp.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"Currency", R"("action": "Earn", "currency": "Hard")", 7},
        {"Currency", R"("action": "Spend", "currency": "Hard")", 0},
        {"ChestBuy", R"("chestType": "Luxury")", 2},
        {"ChestBuy", R"("anyType": true)", 3},
        {"FreeProduct", R"("freeProductType": ["Gold", "Chest"])", 1},
        {"FreeProduct", R"("anyType": true)", 2},
        {"MatchResult", R"("targetResult": "Win")", 1},
        {"MatchResult", R"("targetResult": "Lose")", 0},
        {"MatchResult", R"("targetResult": "Lose", "matchType": "Pvp")", 1},
        {"MatchResult", R"("anyResult": true, "anyMatchType": true)", 3},
        {"CastSpell", R"("spellTaskType": "AnySpell")", 1},
        {"CastSpell", R"("spellTaskType": "SpellId", "spellId": "Wind")", 0},
        {"CastSpell", R"("spellTaskType": "RaritySpells", "rareType": "Common")", 1}};
    // The level task opens the list, so each task added below can begin with a comma.
    std::string tasks = R"({"type": "quests::LevelRatingTaskConfig", "id": "level", "targetValue": 99})";
    for (size_t i = 0; const auto& [kind, fields, expected] : cases) {
        // The statistics were recorded before the section began, so the tasks must track all time
        // to see them. A target of 99 lies above every expected count, which keeps the tasks from
        // completing.
        tasks += fmt::format(
            R"(, {{"type": "quests::{}TaskConfig", "id": "{}", "targetValue": 99, "trackProgressForAllTime": true, {}}})",
            kind, i++, fields);
    }
    // Room for 99 active tasks lets all fourteen run at once: the level task and the thirteen
    // rows.
    Begin(R"("type": "quests::CareerSectionConfig", "targetActiveTasksCount": 99)", tasks);
    EXPECT_EQ(Data().PlayerTasks().Tasks().At("level").ProgressValue, Data().PlayerProgress().Level());
    // Ids are the row numbers, given out in the same order as above.
    for (size_t i = 0; const auto& [kind, fields, expected] : cases) {
        EXPECT_EQ(Data().PlayerTasks().Tasks().At(std::to_string(i++)).ProgressValue, expected)
            << kind << fields;
    }
}

TEST_F(Tasks, AProcessorCountsNothingForATaskOfAnotherKind) {
    Finish(StatisticsTracker::OnCurrencyChanged(CurrencyType::Soft, 250, CurrencyActionType::Spend));
    Begin(R"("type": "quests::CareerSectionConfig", "targetActiveTasksCount": 2)",
          Spend("spend", 99) +
              R"(, {"type": "quests::LevelRatingTaskConfig", "id": "level", "targetValue": 99})");
    const std::vector<PlayerTask> tasks = manager->GetTasks(PlayerTaskSectionType::Career);
    // Stops here on a wrong count, because the next lines index the list without a check.
    ASSERT_EQ(tasks.size(), 2u);
    const PlayerTask& spend = tasks[0];
    const PlayerTask& level = tasks[1];

    const CurrencyPlayerTaskProcessor currency;
    const LevelRatingTaskProcessor levelRating;
    const MatchResultTaskProcessor matchResult;
    const CastSpellPlayerTaskProcessor castSpell;
    const FreeProductPlayerTaskProcessor freeProduct;
    const ChestBuyPlayerTaskProcessor chestBuy;
    // Three kinds give an empty result; the others run the shared check on a count of 0 (a level task
    // counts from 0, the spending one from the 250 spent before it).
    const std::tuple<const char*, const TaskProcessor&, const PlayerTask&, TaskProcessResult> cases[] = {
        {"currency", currency, level, {}},
        {"level rating", levelRating, spend, {}},
        {"match result", matchResult, spend, {}},
        {"cast spell", castSpell, spend, {"spend", false, -250, false}},
        {"free product", freeProduct, level, {"level", false, 0, false}},
        {"chest buy", chestBuy, spend, {"spend", false, -250, false}}};
    // With no match the count is 0, so the progress is 0 minus the start of the task: 0 - 250 =
    // -250 for the spending task and 0 - 0 = 0 for the level task.
    for (const auto& [name, processor, task, expected] : cases) {
        EXPECT_EQ(processor.CalculateCurrentValue(task), 0) << name;
        const TaskProcessResult result = processor.CheckComplete(task);
        EXPECT_EQ(result, expected) << name << ": " << result.taskId << " " << result.progress;
    }
}

TEST_F(Tasks, AOneTimeSectionMovesOnAndCountsFromActivation) {
    // Between "a" and "b" stand a disabled task and a second "a". Neither may take the single
    // active place when the first "a" completes.
    Begin(
        R"("type": "quests::CareerSectionConfig", "targetActiveTasksCount": 1, "isOneTimeTasks": true, "activateNextTaskOnPreviousComplete": true)",
        Spend("a", 100) + "," + Spend("off", 1, R"(, "enabled": false)") + "," + Spend("a", 1) + "," +
            Spend("b", 100));
    SpendAndProcess(60);
    EXPECT_THAT(In(Active), ElementsAre("a"));
    // 60 + 40 reaches the target of 100 exactly, which is enough to complete.
    SpendAndProcess(40);
    EXPECT_THAT(In(CanCollect), ElementsAre("a"));
    // Counted from its activation, "b" stands at 99 of 100 and stays active. Counted from the
    // start it would be at 199 and complete.
    SpendAndProcess(99);
    EXPECT_THAT(In(Active), ElementsAre("b"));

    Finish(manager->OnCollectReward(manager->GetTasks(PlayerTaskSectionType::Career).front()));
    // More than three years pass, and the collected one-time task still must not come back.
    clock->Advance(1e8);
    Finish(manager->Refresh());
    EXPECT_THAT(In(Disabled), ElementsAre("a"));
}

TEST_F(Tasks, AResetWaitsForThePayerAndCountsFromItsOwnMoment) {
    constexpr auto Daily = PlayerTaskSectionType::DailyRegular;
    // Two of the three tasks fit, so "c" stays out. The single coin spent next completes "a" but
    // leaves "b" at 1 of 9.
    Begin(R"("type": "quests::DailyRegularSectionConfig", "targetActiveTasksCount": 2)",
          Spend("a", 1) + "," + Spend("b", 9) + "," + Spend("c", 9));
    SpendAndProcess(1);
    const int64_t firstEnd = manager->CalculateFinishDateTime(Daily);
    // Five seconds before the end of the half day, a refresh must not reset anything yet.
    clock->Advance(12 * 3600 - 5);
    Finish(manager->Refresh());
    EXPECT_THAT(In(Active), ElementsAre("b"));

    clock->Advance(3600);
    // The period is over, but the reward of "a" is uncollected and nobody is there to pay it, so
    // the refresh is still waiting when its time limit runs out. The finish time must not move
    // meanwhile.
    EXPECT_FALSE(Finish(manager->Refresh(), 1));
    EXPECT_EQ(manager->CalculateFinishDateTime(Daily), firstEnd);
    const auto payer = std::make_shared<Payer>();
    // The payer joins while the refresh is waiting, and that alone lets it finish.
    manager->AddListener(payer);
    ASSERT_TRUE(StepUntil([&] { return !manager->IsRefreshing(); }));
    EXPECT_THAT(payer->paid, ElementsAre("a"));
    EXPECT_THAT(In(Active), ElementsAre("a", "b"));
    // The new period runs for a full 12 hours from the reset. Counted from the old end it would
    // have about an hour less, far outside the 3 s tolerance.
    EXPECT_NEAR(manager->GetTimeLeft(manager->CalculateFinishDateTime(Daily)).count(), 12 * 3600'000, 3000);
}

TEST_F(Tasks, ABadTargetAndAnUnknownRecordAreReportedAndSpareTheRest) {
    // This record has no matching task in the configuration. It is planted before the manager
    // starts, so the manager meets it as stored data.
    Data().PlayerTasks().ActivateTask("gone", 0);
    Begin(R"("type": "quests::CareerSectionConfig", "targetActiveTasksCount": 2)",
          Spend("zero", 0) + "," + Spend("fine", 1));
    SpendAndProcess(5);
    EXPECT_EQ(TakeErrors("Failed to get task with id: gone"), 1);
    EXPECT_EQ(TakeErrors("targetValue"), 2);
    // Although 5 coins exceed a target of 0, the task with the bad target does not complete, while
    // its neighbour does.
    EXPECT_THAT(In(Active), ElementsAre("zero"));
    EXPECT_THAT(In(CanCollect), ElementsAre("fine"));
}

/// How far ahead of now the stored start of a daily section is, in milliseconds.
class TaskStarts : public support::GameDataTest, public testing::WithParamInterface<int64_t> {};

TEST_P(TaskStarts, AStartFurtherAheadThanItsPeriodIsOfAClockSetBackAndTheSectionStartsAnew) {
    constexpr int64_t HalfDay = 12 * 3600'000;
    const int64_t now = engine::Time::UtcNowMs();
    // Plain addition would overflow for the largest parameter; the saturating one stops at the
    // largest value.
    const int64_t start = engine::SaturatingAdd(now, GetParam());
    Plant("player_tasks_data",
          R"({"ChallengeActivationTime": {"DailyRegular": )" + std::to_string(start) + "}}");
    const auto manager = Spawn<PlayerTaskManager>(Manager(
        R"("type": "quests::DailyRegularSectionConfig", "targetActiveTasksCount": 1)", Spend("a", 9)));
    // The data is loaded only after the start has been planted, otherwise the planted value would
    // not be read.
    LoadData();
    ASSERT_TRUE(StepUntil([&] { return !manager->IsRefreshing(); }));

    // The limit itself is still valid: a start exactly 12 hours ahead is kept, and one a minute
    // further is replaced.
    const bool isSetBack = GetParam() > HalfDay;
    std::vector<std::string> warnings;
    for (const engine::LogEntry& entry : log.Entries()) {
        if (entry.level == engine::LogLevel::Warning) {
            warnings.push_back(entry.text);
        }
    }
    const std::string mended =
        "player_tasks_data: ChallengeActivationTime[DailyRegular] was " + std::to_string(start) + ", is now ";
    EXPECT_EQ(warnings.size(), isSetBack ? 1U : 0U);
    // Each also holds for an empty list, so the size check above is what proves that a valid start
    // gives no warning.
    EXPECT_THAT(warnings, testing::Each(testing::HasSubstr(mended)));
    // The period runs from now, as a section started anew.
    const int64_t finish = manager->CalculateFinishDateTime(PlayerTaskSectionType::DailyRegular);
    // A start one second ago ends in just under 12 hours, and one 12 hours ahead ends in 24. The
    // sum with the start is computed only for a kept start, so the largest value can't overflow
    // here. A minute of tolerance covers the running time of the test.
    EXPECT_NEAR(static_cast<double>(finish), static_cast<double>(isSetBack ? now + HalfDay : start + HalfDay),
                60'000);
}

// The values are a start just past, one exactly at the limit, one a minute beyond it and the
// largest possible.
INSTANTIATE_TEST_SUITE_P(, TaskStarts,
                         testing::Values(int64_t{-1000}, int64_t{12 * 3600'000},
                                         int64_t{12 * 3600'000 + 60'000},
                                         std::numeric_limits<int64_t>::max()));

}  // namespace
