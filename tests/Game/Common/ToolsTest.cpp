/*
 * Checks the small helpers shared by the game: timing, coroutine launching, number and cell
 * parsing, range and screen geometry, and logging. The tests run on the engine fixture, which
 * moves frames on with Step and Wait and records printed lines in its log. Errors raised on
 * purpose are collected through TakeErrors, which gives the number of logged matches. The parsing
 * rules are mostly tables of input and result, while the timer, launcher and logger tests depend
 * on the order of their calls, because each step starts from the state the last one left.
 */
#include "Engine/Assets/Register.h"
#include "Game/Casting/AutoTower/Modules/ModuleData.h"
#include "Game/Common/Helpers/CoroutineHelpers.h"
#include "Game/Common/Helpers/MathHelpers.h"
#include "Game/Common/Helpers/ParserHelper.h"
#include "Game/Common/Helpers/StringHelper.h"
#include "Game/Common/Helpers/UIExtensions.h"
#include "Game/Common/LoggerSystem/ConsoleLogOutput.h"
#include "Game/Common/LoggerSystem/EventKey.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Common/LoggerSystem/Match/MissionLogger.h"
#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"
#include "Game/Common/Tools/Timer.h"
#include "Support/EngineTest.h"

using namespace common;
using namespace engine;
using casting::ModuleBoolParam;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using Tools = support::EngineTest;

TEST_F(Tools, TheTimerTicksInTheFrameAfterItsDelay) {
    Timer timer(0.25f);
    int ticks = 0;
    timer.OnTick.Subscribe(&log, [&] { ++ticks; });
    // One frame of 0.1 s fixes the time that each timer.Update() below adds; no further frame is
    // stepped.
    Step(1, 0.1f);
    const auto update = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            timer.Update();
        }
    };
    update(9);
    // The nine updates before this give no tick, so a new timer stands still until Restart. Then
    // three updates reach 0.3, past the delay of 0.25, but it is the fourth that reports the tick.
    timer.Restart();
    update(3);
    EXPECT_EQ(ticks, 0);
    update(1);
    EXPECT_EQ(ticks, 1);
    timer.Stop();
    // A stopped timer keeps its time: nine more updates leave the 0.3 it had reached.
    update(9);
    EXPECT_FLOAT_EQ(timer.CurrentTime(), 0.3f);
}

TEST_F(Tools, TheLauncherRunsOneRoutineAndIsIdleHoweverItEnds) {
    const Ref<Component> host = SceneObject::Create("Host")->Add<Component>();
    ProtectedCoroutineLauncher launcher;
    int calls = 0;
    const auto start = [&](std::function<void()> callback) {
        return launcher.StartCoroutine(*host, CoroutineHelpers::WaitForSeconds(0.1f, std::move(callback)));
    };
    const RoutineHandle first = start([&] { ++calls; });
    // While the first routine runs, a second start returns the same handle and drops its own
    // callback, so calls ends at 1 and not at 11.
    EXPECT_EQ(start([&] { calls += 10; }), first);
    Wait(0.2);
    EXPECT_EQ(calls, 1);

    // A callback that throws is logged as an error and must still leave the launcher idle, or the
    // starts below would be refused.
    start([] { throw Error("on purpose"); });
    Wait(0.2);
    EXPECT_EQ(TakeErrors("on purpose"), 1);
    EXPECT_FALSE(launcher.IsCoroutineRunning());

    start([&] { ++calls; });
    launcher.StopCoroutine();
    EXPECT_FALSE(launcher.IsCoroutineRunning());
    start([&] { ++calls; });
    // Deactivating the host ends its routines without any call to the launcher, which has to
    // notice this by itself.
    host->Owner().SetActive(false);
    EXPECT_FALSE(launcher.IsCoroutineRunning());
    Wait(0.2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Tools, LooseNumbers) {
    // Letters are dropped, so "1e3" reads as 13, and a comma counts as a decimal point. A minus
    // may stand at the end, but not at both ends. The int column is empty where the value has a
    // fraction or does not fit, as with 3000000000.
    const std::tuple<const char*, std::optional<float>, std::optional<int>> cases[] = {
        {"12,5", 12.5f, {}}, {"12.5 s", 12.5f, {}}, {"1e3", 13, 13},         {"5-", -5, -5},
        {"7.0", 7, 7},       {".0", 0, 0},          {"1.2.3", {}, {}},       {"", {}, {}},
        {"-5-", {}, {}},     {".", {}, {}},         {"3000000000", 3e9f, {}}};
    for (const auto& [text, asFloat, asInt] : cases) {
        EXPECT_EQ(StringHelper::TryParseStringToFloat(text), asFloat) << text;
        EXPECT_EQ(StringHelper::TryParseStringToInt(text), asInt) << text;
    }
    // The number is cut, not rounded: 999999 stays "999K". Negative numbers get no suffix.
    const std::pair<int, const char*> suffixes[] = {
        {999, "999"}, {1500, "1K"}, {999999, "999K"}, {2147483647, "2B"}, {-5000, "-5000"}};
    for (const auto& [number, text] : suffixes) {
        EXPECT_EQ(StringHelper::ToNumberWithSuffix(number), text);
    }
}

TEST_F(Tools, SheetCells) {
    const ParserHelper::Row row{"", " TRUE ", "1", "7.0", "nochanges", "yes"};
    EXPECT_FALSE(ParserHelper::ParseBoolCell(row, 0));
    EXPECT_TRUE(ParserHelper::ParseBoolCell(row, 1));
    EXPECT_THAT([&] { ParserHelper::ParseBoolCell(row, 2); },
                ThrowsMessage<ArgumentOutOfRangeError>(HasSubstr("cellValue: 1")));
    // The cell parser is stricter than TryParseStringToInt, which accepts "7.0" as 7.
    EXPECT_THAT([&] { ParserHelper::ParseIntCell(row, 3); },
                ThrowsMessage<ArgumentOutOfRangeError>(HasSubstr("cellValue 3: 7.0")));
    EXPECT_EQ(ParserHelper::ParseFloatCell(row, 3), 7);
    EXPECT_THROW(ParserHelper::ParseStringCell(row, 0), ArgumentOutOfRangeError);
    // The Try variants forgive an empty cell, but not a column beyond the end of the row.
    EXPECT_THROW(ParserHelper::TryParseIntCell(row, 6), IndexOutOfRangeError);
    // "yes" falls back to NoChanges here, while the enum parser below throws for the same cell.
    EXPECT_EQ(ParserHelper::GetModuleBoolParam(row, 5), ModuleBoolParam::NoChanges);

    EXPECT_EQ(ParserHelper::ParseEnumCell<ModuleBoolParam>(row, 4), ModuleBoolParam::NoChanges);
    // A number is taken as the value of the enumerator, so "1" gives True.
    EXPECT_EQ(ParserHelper::ParseEnumCell<ModuleBoolParam>(row, 2), ModuleBoolParam::True);
    EXPECT_EQ(ParserHelper::TryParseEnumCell<ModuleBoolParam>(row, 0), std::nullopt);
    EXPECT_THAT([&] { ParserHelper::TryParseEnumCell<ModuleBoolParam>(row, 5); },
                ThrowsMessage<ArgumentOutOfRangeError>(HasSubstr("Unknown enum string: yes")));

    EXPECT_EQ(ParserHelper::ParseIntensityKeys({{"Flat", Curve::Constant(2)}}, "FLAT").front().value, 2);
    EXPECT_THROW(ParserHelper::ParseIntensityKeys({}, "Flat"), ArgumentNullError);
}

TEST_F(Tools, APointExactlyAtTheRangeIsOutside) {
    // The point lies at distance 5, from 3 and 4, and the comparison is strict.
    EXPECT_FALSE(MathHelpers::InRange({}, {3, 0, 4}, 5));
    EXPECT_TRUE(MathHelpers::InRange({}, {3, 0, 4}, 5.01f));
}

TEST_F(Tools, AnElementOverTheEdgeIsGivenAPlaceInside) {
    RectTransform& rect = SceneObject::CreateRect("Hand")->GetRect();
    rect.SetPosition({520, 400, 0});
    const auto result = UIExtensions::KeepWithinScreenBounds(rect, {30, 30, 30, 30});
    EXPECT_EQ(result.position, Vec3(460, 400, 0));
    EXPECT_TRUE(result.tooCloseToScreenRight);
    EXPECT_FALSE(result.tooCloseToScreenLeft);
    // The call above only returned a position. The rect has not moved yet, so two of its corners
    // are still out of view.
    EXPECT_EQ(UIExtensions::CountCornersVisibleFrom(rect), 2);
    rect.SetPosition(result.position);
    EXPECT_TRUE(UIExtensions::IsFullyVisibleFrom(rect));
}

// Counts events in a variable of the test, because the logger takes ownership of the output
// itself. That variable must outlive the logger's use of it.
struct CountingOutput : ILogOutput {
    CountingOutput(int& count, bool failsOnce) : count(count), fails(failsOnce) {}
    void Log(const std::string&) override {}
    void LogGameEvent(const IGameEvent&) override {
        // The flag is cleared before the throw, so only the first event fails.
        if (std::exchange(fails, false)) {
            throw Error("on purpose");
        }
        ++count;
    }

    int& count;
    bool fails;
};

TEST_F(Tools, LogLinesNameTheirSender) {
    const Timer timer(1);
    // Without the third argument a debug line is not recorded, which is why three entries follow
    // from four calls.
    Logger::LogDebug(&timer, "quiet");
    Logger::LogDebug(&timer, "forced", true);
    Logger::LogWarning("Shop", "text");
    Logger::LogWarning(nullptr, "");
    ASSERT_EQ(log.Entries().size(), 3u);
    EXPECT_EQ(log.Entries()[0].text, "[Timer] forced");
    EXPECT_EQ(log.Entries()[1].text, "[Shop] text");
    EXPECT_EQ(log.Entries()[2].text, "[Unknown] ");
}

TEST_F(Tools, TheConsoleOutputPrintsLinesButKeepsQuietAboutEvents) {
    const Ref<Logger> logger = Spawn<Logger>(R"({"common::Logger": {"loggerConfig": {}}})");
    logger->AddOutput(std::make_unique<ConsoleLogOutput>());
    logger->Log(EventKey::MatchStart().ToString() + " " + MissionHelper::GetMissionId(3, 1));
    // The event adds no entry; the only one comes from the Log call above.
    Logger::Send(IGameEvent());
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].text, "match_start mission_3_c1");
}

TEST_F(Tools, AFailingOutputCostsTheLaterOnesOneEvent) {
    const char* json = R"({"common::Logger": {"loggerConfig": {}}})";
    const Ref<Logger> logger = Spawn<Logger>(json);
    const Ref<Logger> duplicate = Spawn<Logger>(json);
    Step();
    // A second logger removes itself within a frame, so each event is handled by one logger.
    EXPECT_FALSE(duplicate);
    int count = 0;
    logger->AddOutput(std::make_unique<CountingOutput>(count, true));
    logger->AddOutput(std::make_unique<CountingOutput>(count, false));
    Logger::Send(IGameEvent());
    // The first output throws before the second has its turn, so neither counts. The error is
    // logged and does not reach the caller of Send.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(TakeErrors("on purpose"), 1);
    Logger::Send(IGameEvent());
    EXPECT_EQ(count, 2);
    runtime.Quit();
}

}  // namespace
