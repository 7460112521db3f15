/*
 * Checks what the local analytics, remote settings and crash reports leave on disk, reading it
 * back through a data folder that shares their temporary directory. Reports are JSON, one object
 * to a line, and Lines() parses each line as it reads. Events are buffered, so a test must send
 * them or quit the runtime before it looks for them.
 */
#include <sstream>

#include "Engine/Core/Errors.h"
#include "Platform/LocalServices/LocalAnalytics.h"
#include "Platform/LocalServices/LocalCrashReports.h"
#include "Platform/Storage/DiskDataFolder.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"

using namespace engine;
using namespace platform;
using namespace testing;

namespace {

class Reports : public support::EngineTest, public Object {
protected:
    // A missing file reads as no lines, so an empty result does not prove that the file exists.
    std::vector<std::string> Lines(const std::string& file) const {
        std::istringstream text(disk.Read(file).value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) {
            EXPECT_NO_THROW(Json::Parse(line)) << line;
            lines.push_back(line);
        }
        return lines;
    }

    /// Starts the analytics as the game does, and tells what it heard.
    std::string Start(bool tracking) {
        std::string heard;
        const RemoteConfigListener listener{
            .onReceived = {this, [&](RemoteConfigResult result) { heard += EnumName(result); }},
            .onChanged = {this, [this] { config->Apply(); }}};
        analytics.started.Subscribe(this, [&] { heard += ", started"; });
        analytics.Start("app", {.trackingEnabled = tracking, .userId = "ann"}, listener);
        Step();
        // The handler holds a reference to the local `heard`, so it must be gone before this
        // method returns.
        analytics.started.Clear();
        return heard;
    }

    support::TempFolder folder;
    IDataFolder& disk = Provide<IDataFolder>(std::make_shared<DiskDataFolder>(folder.Path()));
    std::shared_ptr<LocalRemoteConfig> config = std::make_shared<LocalRemoteConfig>();
    // Members are built in order of declaration: folder and config must stand above this line,
    // because its initializer uses both.
    LocalAnalytics analytics{folder.Path(), config};
};

TEST_F(Reports, EventsCanBeReadBackOnceSent) {
    Start(true);
    // The id holds a quote, a line break and a byte that is not valid UTF-8; the event must still
    // come out as one parsable line. The count, 2^40 = 1099511627776, does not fit in 32 bits.
    analytics.CustomEvent("gem",
                          {{"id", std::string("a\"\n\xff")}, {"count", int64_t{1} << 40}, {"swap", true}});
    EXPECT_THAT(Lines("analytics.jsonl"), IsEmpty());
    analytics.SendBufferedEvents();
    analytics.LevelUp(2, {{"Soft", 30}, {"Hard", 5}});
    // LevelUp comes after the explicit send, so its line can reach the file only through the quit.
    runtime.Quit();
    EXPECT_THAT(Lines("analytics.jsonl"),
                ElementsAre(HasSubstr(R"("user":"ann")"), EndsWith(R"("count":1099511627776,"swap":true}})"),
                            EndsWith(R"("type":"level_up","level":2,"balances":{"Soft":30,"Hard":5}})")));
}

TEST_F(Reports, NothingIsKeptWithoutConsent) {
    EXPECT_EQ(Start(false), "Empty, started");
    analytics.TutorialStep(1);
    runtime.Quit();
    EXPECT_FALSE(disk.Exists("analytics.jsonl"));
}

TEST_F(Reports, RemoteSettingsLieOverTheDefaultsUnlessTheirFileIsBroken) {
    config->SetDefaults({{"Speed", "1"}, {"Size", "1"}});
    // An unfinished object, a document that is not an object, and a setting whose value is not a
    // plain one.
    for (const char* broken : {"{", "[1]", R"({"Speed": {}})"}) {
        disk.Write("remote_config.json", broken);
        EXPECT_EQ(Start(false), "Failure, started") << broken;
        EXPECT_FALSE(config->Current());
    }
    disk.Write("remote_config.json", R"({"Speed": 1.5, "Ads": false, "Variant": "two"})");
    EXPECT_EQ(Start(false), "Success, started");
    EXPECT_EQ(config->Current(),
              (RemoteSettings{{"Speed", "1.5"}, {"Size", "1"}, {"Ads", "false"}, {"Variant", "two"}}));
}

TEST_F(Reports, AnExceptionIsReportedOnceAndIsFatalOnlyIfNobodyRecordedIt) {
    LocalCrashReports crashes(folder.Path());
    crashes.ReportUncaughtExceptionsAsFatal(true);
    Log::Exception(IoError("handled"));
    // The text matches the logged exception above, which turns that one into a non-fatal report.
    // The stray one has no such record and becomes fatal.
    crashes.RecordException("IoError: handled");
    Log::Exception(IoError("stray"));
    Step(2);
    EXPECT_THAT(Lines("crashes.jsonl"), ElementsAre(AllOf(HasSubstr(R"("non_fatal")"), HasSubstr("handled")),
                                                    AllOf(HasSubstr(R"("fatal")"), HasSubstr("stray"))));
    TakeErrors("IoError");
}

TEST_F(Reports, AFileStaysUnderItsCapAndKeepsTheNewestLines) {
    // With its line break each short line takes 5 bytes, so two fill the cap of 10. "3333" pushes
    // the first pair into log.1, and "5555" replaces that pair with "3333" and "4444".
    const JsonLinesFile file(folder.Path() / "log", 10);
    EXPECT_TRUE(file.Append({"1111", "2222", "3333", "4444", "5555"}));
    // Ten characters and a line break make 11 bytes, so the line is refused and "5555" stays in
    // place.
    EXPECT_FALSE(file.Append({"1234567890"}));
    EXPECT_THAT(Lines("log.1"), ElementsAre("3333", "4444"));
    EXPECT_THAT(Lines("log"), ElementsAre("5555"));
    EXPECT_FALSE(JsonLinesFile(folder.Path() / "absent/log").Append({"1"}));
}

}  // namespace
