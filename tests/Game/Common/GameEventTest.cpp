/*
 * Follows game events from the logger to the analytics output, and match recordings from the match
 * loggers to their files. The fixtures boot a game, send events or play a match through the
 * logger, and compare only the text that has appeared since the last look. A match has a fixed
 * order: start recording, log the start, log casts, log the finish, stop recording; calls outside
 * that order become logged errors. Later tests read saved recordings back through the events
 * service and write single CSV lines.
 */
#include <fmt/format.h>

#include "Engine/Scene/World.h"
#include "Engine/Services/IKeyValueStore.h"
#include "Game/Battlefield/MatchData/MatchStartupData.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Common/LoggerSystem/Events/AdEvents.h"
#include "Game/Common/LoggerSystem/Events/EconomyEvents.h"
#include "Game/Common/LoggerSystem/Events/HeroEvents.h"
#include "Game/Common/LoggerSystem/Events/ProgressEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Common/LoggerSystem/Match/MatchEventsService.h"
#include "Game/Common/LoggerSystem/Match/MatchLogger.h"
#include "Game/Common/LoggerSystem/Match/MissionLogger.h"
#include "Game/Common/LoggerSystem/Serializers/CsvSerializer.h"
#include "Game/Common/LoggerSystem/Serializers/JsonSerializer.h"
#include "Support/BootedGameTest.h"

using namespace boot;
using namespace common;
using namespace engine;
using namespace support;
using namespace testing;

namespace {

// Gives tests a moving window over the analytics output. The mark is kept per fixture, so reading
// the news consumes it.
class GameEvents : public BootedGameTest {
protected:
    /// What analytics has heard since the last call.
    std::string News() {
        // The exchange hands back the old mark as the start of the tail while storing the new
        // length: with 100 characters seen and 140 now there, the last 40 are returned and the
        // mark becomes 140.
        const std::string all = AnalyticsSoFar();
        return all.substr(std::exchange(_seen, all.size()));
    }

    // Matches the end of the output, so leading fields such as the event name need not be spelled
    // out. The ending leaves off the outermost closing brace, which is added here.
    void ExpectSent(const IGameEvent& event, const std::string& ending, bool atOnce = false) {
        // Moves the mark to the present end; otherwise earlier output would make the size
        // comparison below true for the wrong reason.
        News();
        Logger::Send(event);
        // Reads the file itself before News is called again. Events sent with atOnce must already
        // be in it, while the others must not be there yet, although News still reports them.
        EXPECT_EQ(DataFile("analytics.jsonl").size() > _seen, atOnce) << ending;
        EXPECT_THAT(News(), EndsWith(ending + "}\n"));
    }

private:
    size_t _seen = 0;
};

// Pins key names, key order and value spelling, which do not follow the constructor arguments:
// OpenGemBundleEvent takes the stage first but writes it last. An empty gem id is written as
// "empty", an enum value without a name as its number, "42", and 5000000000 must survive although
// it does not fit in 32 bits.
TEST_F(GameEvents, KeepTheirWireFormat) {
    Open("Core");
    ExpectSent(
        BonusEvent("c", 3, "b", "Fireball"),
        R"("bonus_collected","parameters":{"core_id":"c","current_wave":3,"bonus_id":"b","spell_name":"Fireball"})");
    ExpectSent(CardUpgradeEvent(0, "c", "Rare", 2, 5, "ok"),
               R"({"card_id":"c","rarity":"Rare","new_level_number":2,"uni_shards_used":5,"result":"ok"})",
               true);
    ExpectSent(GemInsertEvent("", "old", true),
               R"({"gem_id":"empty","gem_id_previous":"old","is_swap":true})");
    ExpectSent(RewardCollectedEvent("chest", 4, {{"Soft", 5'000'000'000}, {"Hard", 1}}, 9),
               R"({"source":"chest","level":4,"Soft":5000000000,"Hard":1})");
    ExpectSent(
        RuneIncomeEvent("r", GearType::Ring, RareType(42), 2, 7, "shop"),
        R"({"rune_id":"r","gear_type":"Ring","rare_type":"42","count":2,"stage_number":7,"source":"shop"})");
    ExpectSent(OpenGemBundleEvent(7, "big", "ad"),
               R"({"purchase_option":"ad","offer_type":"big","stage_number":7})");
    ExpectSent(FailedShowAdEvent("shop", "why", "video"),
               R"({"placement":"shop","ad_type":"video","message":"why"})");
    ExpectSent(InAppVirtualPurchaseEvent("p", "chest", 1, "Hard", 80),
               R"("purchase":"p","purchase_type":"chest","amount":1,"resources":{"Hard":80})", true);
    ExpectSent(CurrencyAccrualEvent("Soft", 10, "loot", AccrualType::Bought),
               R"("source":"loot","accrual":"bought")", true);
    ExpectSent(TutorialEvent(0, TutorialEvent::CompletedStepKey), R"("step":-2)", true);

    // Neither a bare event nor one with an accrual value outside the enum may reach analytics.
    // Only the second is reported as an error.
    Logger::Send(IGameEvent());
    Logger::Send(CurrencyAccrualEvent("Soft", 10, "loot", AccrualType(2)));
    EXPECT_EQ(TakeErrors("AccrualType"), 1);
    EXPECT_EQ(News(), "");
}

TEST_F(GameEvents, ThoseBeforeTheStartOfAnalyticsAreDropped) {
    Launch();
    // Sent before consent is given. It is dropped and not queued, so it must not surface once
    // analytics runs; the focus event is there to prove that analytics is live by then.
    Logger::Send(TutorialEvent(0, 77));
    Wait(2);
    TapText("Accept");
    UntilScene("TutorialCore");
    VisitBackground();
    EXPECT_THAT(News(), AllOf(Not(HasSubstr("tutorial_step")), HasSubstr(R"({"has_focus":false})")));
}

// Prepares a player with known gear and cards, and a scene holding both loggers, so that the
// strength figures in the reports can be worked out by hand.
class MatchLog : public GameEvents {
protected:
    void SetUp() override {
        // The attack adds up to 4.5 and the unlocked cards average 2.5; both round down to even.
        AddFile("tables/gear_progressions.json", R"([{"type": "Hat", "level": 1, "attack": 1.75},
                                                     {"type": "Ring", "level": 1, "attack": 2.75}])");
        // The card progress has to be in the store before the first frame. The locked IceBlock is
        // left out of the average, (2 + 3) / 2, yet its 9 still counts as the highest level.
        beforeFirstFrame = [] {
            Service<IKeyValueStore>().SetString("cards_progressions_data_1.1", R"({"Cards": [
                {"SpellId": "Fireball", "Level": 2, "State": "Unlocked"},
                {"SpellId": "Thunderbolt", "Level": 3, "State": "Unlocked"},
                {"SpellId": "IceBlock", "Level": 9, "State": "Locked"}]})");
        };
        OpenWith(
            R"({"name": "Log", "common::MatchLogger": {"spellCollectionConfigs": "configs/spells/Spells.json"}, "children": [
            {"name": "Mission", "common::MissionLogger": {"spellCollectionConfigs": "configs/spells/Spells.json"}}]})");
        Data().GearModel().GetCurrentGearPreset() = {{.GearType = GearType::Hat},
                                                     {.GearType = GearType::Ring}};
        logger = FindInScene<MatchLogger>();
        stage->stageId = "hills";
        stage->stageNumber = 3;
    }

    // Recording has to begin before anything about the match is logged. Each call needs a
    // StopLogRecording before the next one, or the new start is refused as already started.
    void BeginMatch() {
        logger->StartLogRecording();
        logger->LogMatchStart({.StageConfig = stage, .PreviousStageId = ""});
    }

    engine::Ref<MatchLogger> logger;
    // Only the pointer is const; SetUp fills in the stage, and each match started through
    // BeginMatch shares this one object.
    const std::shared_ptr<StageConfig> stage = std::make_shared<StageConfig>();
};

TEST_F(MatchLog, ReportsTheRunAndThePlayersStrength) {
    // Two runs in total but one try at this stage, so that the two counters cannot be mixed up in
    // the report.
    Data().PlayerStatistics().IncreaseCoreInCounter();
    Data().PlayerStatistics().IncreaseCoreInCounter();
    Data().PlayerStatistics().AddStageTries("hills");
    for (const auto& [id, gem] : Data().Gems()) {
        if (gem.rarity == RareType::Rare) {
            // The same gem id goes into slots 0 and 1 of the first gear piece. If several gems are
            // rare, the last one visited stays, as each assignment replaces both slots.
            Data().GearModel().GetCurrentGearPreset().front().GemSlots = {{0, id}, {1, id}};
        }
    }

    BeginMatch();
    logger->LogCastSpell(SpellId::Fireball, 2);
    // The clock moves in hours. 59.9 seconds must be reported as 59, so durations are cut off and
    // not rounded.
    MoveClock(59.9 / 3600);
    logger->LogMatchFinish(MatchResult::Win, 8, 64, StageProgress::Good, {});
    EXPECT_THAT(
        News(),
        AllOf(
            HasSubstr(R"("name":"hills","difficulty":100,"source":"none")"),
            HasSubstr(R"({"stage_id":3,"stage_mode":"standard","stage_run_number":1,"total_run_number":2})"),
            HasSubstr(R"({"core_id":3,"spell_id":"Fireball","spell_level":2,)"),
            HasSubstr(R"("successful":true,"duration":59,)"),
            HasSubstr(R"("result":"Win","duration_seconds":59,)"),
            HasSubstr(R"("hp_percent":64,"last_wave":8,"atk":4,"all_spells_avg_level":2,)"),
            HasSubstr(R"("all_spells_max_level":9,"gems_total_weight":50})")));
    // Repeated spells are listed again rather than merged, each with the level from the player's
    // cards.
    EXPECT_EQ(MatchLogger::CreateSpellLevelsString({SpellId::Fireball, SpellId::Fireball}),
              "Fireball:2,Fireball:2");
}

// A win sets flags only when its grade beats the earlier one, and then the new grade alone decides
// how many. Good gives 2, so the 0 and 50 flags are true and the 100 flag false; Excellent after
// Complete gives all three. An equal grade, no grade or a defeat gives none.
TEST_F(MatchLog, OnlyAWinThatRaisesTheGradeIsAFirstWin) {
    using enum StageProgress;
    const struct {
        MatchResult result;
        std::optional<StageProgress> grade;
        std::optional<StageProgress> before;
        int flags;
    } cases[] = {{MatchResult::Win, Good, {}, 2},
                 {MatchResult::Win, Excellent, Complete, 3},
                 {MatchResult::Win, Good, Good, 0},
                 {MatchResult::Win, {}, {}, 0},
                 {MatchResult::Lose, Good, {}, 0}};
    for (const auto& match : cases) {
        BeginMatch();
        logger->LogMatchFinish(match.result, 1, 100, match.grade, match.before);
        // Closes the recording so that the next case can start its own.
        logger->StopLogRecording();
        EXPECT_THAT(News(),
                    HasSubstr(fmt::format(R"("is_first_win_0":{},"is_first_win_50":{},"is_first_win_100":{})",
                                          match.flags > 0, match.flags > 1, match.flags > 2)));
    }
}

TEST_F(MatchLog, CallsOutOfOrderAreOnlyLoggedAndCountNoMatch) {
    logger->StopLogRecording();
    logger->LogMatchFinish(MatchResult::Win, 1, 100, {}, {});
    // One error comes from the stop and one from the finish, since no recording is open.
    EXPECT_EQ(TakeErrors("is not started"), 2);
    logger->StartLogRecording();
    logger->StartLogRecording();
    EXPECT_EQ(TakeErrors("already started"), 1);
    // Two starts were asked for but only one was accepted, so one match is counted.
    EXPECT_EQ(Data().Player().CoreCounter(), 1);

    MissionLogger::Instance()->StartLogRecording();
    MissionLogger::Instance()->StartLogRecording();
    EXPECT_EQ(MissionLogger::Instance()->CurrentMatchId(), 2);
}

TEST_F(GameEvents, RecordingsAreReadBackFromTheirFolder) {
    Open("Core");
    const MatchEventsService service;
    const auto save = [&](const char* name, const std::string& text) {
        service.SaveToFile(service.GetFilePath(MatchEventsService::MatchResultsDirectory, name), text);
    };
    const auto loadAll = [&] {
        const auto task = service.LoadAll();
        // Loading is a task, so a step is needed before its result can be read.
        Step();
        return task.Result();
    };
    // Already in the serializer's own form, with milliseconds and compact spacing, so that reading
    // and writing it again must give the identical text.
    const std::string text =
        R"({"StartTime":"2026-01-05T12:00:07.045Z","startEvent":{"StageId":"hills","PreviousStageId":"none","Difficulty":100},"spellEvents":[]})";
    save("a.json", text);
    save("b.json", "");
    save("c.json", R"({"unknown": 1})");
    const std::vector<MatchEvents> recordings = loadAll();
    // Three files give two recordings: neither the blank file nor the unknown key makes the load
    // fail.
    ASSERT_EQ(recordings.size(), 2u);
    EXPECT_EQ(JsonSerializer().Serialize(recordings[0]), text);

    save("d.json", R"({"StartTime": "2026-13-40T00:00:00"})");
    // A date with month 13 fails the whole load, not just its own entry. Clearing the folder
    // removes that file too, after which loading works again and finds nothing.
    EXPECT_THROW(loadAll(), LoadError);
    service.Clear();
    EXPECT_THAT(loadAll(), IsEmpty());

    service.SaveReport("report.txt", "fine");
    service.SaveReport("../../../escape.txt", "no");
    // Reports are looked for only after a step. The name that climbs out of the report folder ends
    // in one logged error.
    Step();
    EXPECT_EQ(DataFile("Resources/Reports/report.txt"), "fine");
    EXPECT_EQ(TakeErrors("escape.txt"), 1);
}

TEST(CsvLine, AMissingValueIsAnEmptyFieldEvenAtTheEnd) {
    const std::optional<int> none;
    // Four values always need three commas, so a missing last value leaves a trailing one. No
    // values at all give an empty line without any comma.
    EXPECT_EQ(CsvSerializer::Serialize(1, none, "a", none), "1,,a,");
    EXPECT_EQ(CsvSerializer::Serialize(), "");
}

}  // namespace
