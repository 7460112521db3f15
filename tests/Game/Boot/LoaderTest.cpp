/*
 * Runs the game's start from the loader scene to the next one and checks what happens on the way:
 * the consent question, the services, remote settings, crash reports and the frame rate. A last
 * test traces pages and windows. Files, faults and beforeFirstFrame are set before Launch, Open or
 * Restart, because the start reads them. The tests then wait for a text or scene and look at the
 * player's data, the analytics written so far and the logged errors, which TakeErrors counts by a
 * part of their text.
 */
#include "Engine/Core/Screen.h"
#include "Engine/Scene/World.h"
#include "Game/Boot/Analytics/AnalyticsObject.h"
#include "Game/Boot/Analytics/CrashReportObject.h"
#include "Game/Boot/ContextScreen/AndroidContextScreenController.h"
#include "Game/Boot/ContextScreen/IOSContextScreenController.h"
#include "Game/Boot/Loader/SceneRouter.h"
#include "Game/Boot/Pages/PageEventHandler.h"
#include "Game/Boot/Pages/WindowEventHandler.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"
#include "Game/Version.h"
#include "Support/BootedGameTest.h"

using namespace boot;
using namespace engine;
using namespace support;
using namespace testing;
using platform::ServiceStep;

namespace {

class Loader : public BootedGameTest {
protected:
    void Answer(const std::string& button) {
        // The button belongs to the question, so the question's text has to be there first.
        UntilText("Your privacy");
        Wait(1);
        TapText(button);
    }

    /// Replaces the loader's consent screen with these components.
    void AskWith(const std::string& components) {
        // The components are pasted into the braces of the "Consent" object, so they must be JSON
        // members without braces of their own. LoaderController finds the manager by that object's
        // name, which therefore has to stay the same.
        AddFile("scenes/Loader.json", R"({"objects": [
            {"name": "Singles", "template": "templates/boot/Singles.json"},
            {"name": "Router", "boot::SceneRouterController": {}, "boot::PatchLauncher": {}},
            {"name": "Screen", "template": "templates/boot/LoaderScreen.json",
             "boot::LoaderController": {"contextScreenManager": "Consent", "patchLauncher": "Router", "progressBar": "ProgressBar",
                 "progressText": "ProgressText", "errorWindow": "ErrorWindow", "errorText": "ErrorText"}},
            {"name": "Consent", )" + components +
                                          "}]}");
    }

    void AskThrough(const std::string& screen) {
        // The controller is put on the manager's own object, which the manager refers to as ".".
        // The argument lands between "boot:: and the closing quote, so it is a type name without
        // its namespace.
        AskWith(R"("boot::ContextScreenManager": {"adNetworkContextScreenController": "."}, "boot::)" +
                screen + R"(": {})");
    }

    static PermissionStatus Consent() { return Data().Player().ConsentPermissionStatus(); }
};

TEST_F(Loader, WaitsForConsentAndKeepsThePlayerAndTheAnswer) {
    Launch();
    // Without an answer, time alone must neither move the loader on nor start analytics.
    Wait(5);
    EXPECT_EQ(Scenes::ActiveName(), "Loader");
    EXPECT_FALSE(AnalyticsObject::Initialized());
    UntilText(std::string(game::Version()), 1);
    Answer("Accept");
    UntilScene("TutorialCore", 1);
    EXPECT_TRUE(AnalyticsObject::Initialized());
    const std::string id = Data().Player().Id();

    Restart();
    UntilScene("TutorialCore", 2);
    EXPECT_EQ(Data().Player().Id(), id);
    EXPECT_EQ(Consent(), PermissionStatus::Allowed);
    // One entry from each run: the counter, like the id, has to survive the restart.
    EXPECT_EQ(Data().PlayerStatistics().CoreInCounter(), 2);
    EXPECT_THAT(AnalyticsSoFar(), AllOf(HasSubstr(id), HasSubstr(R"("name":"app_quit_event"})")));
}

TEST_F(Loader, TheAnswerIsSavedBeforeTheGameGoesOn) {
    Launch();
    Answer("Decline");
    // The record is read two frames after the tap, without waiting for the next scene, so the save
    // can't be left until the scene changes.
    Step(2);
    EXPECT_THAT(Record("player_data_1.1"), HasSubstr(R"("ConsentPermissionStatus":2)"));
}

TEST_F(Loader, ARefusalStartsTheServicesWithoutTracking) {
    Launch();
    Answer("Decline");
    UntilScene("TutorialCore", 1);
    // A trip to the background must not produce analytics after a refusal either, although the
    // services themselves are initialized.
    VisitBackground();
    Step(5);
    EXPECT_TRUE(AnalyticsObject::Initialized());
    EXPECT_TRUE(store::AdvertisingLauncher::Instance()->IsInitialized());
    EXPECT_EQ(AnalyticsSoFar(), "");
}

TEST_F(Loader, OfTwoAnswersInOneFrameTheFirstHolds) {
    Launch();
    UntilText("Your privacy");
    const auto view = FindInScene<AndroidContextScreenView>();
    // No frame passes between the two calls, so the second reaches a question that is already
    // answered and must not replace the first answer.
    view->AllowTap();
    view->DeniedTap();
    UntilScene("TutorialCore", 1);
    EXPECT_EQ(Consent(), PermissionStatus::Allowed);
}

TEST_F(Loader, AStartElsewhereReturnsThereAndLaterRunsKeepTheSingles) {
    Open("Core");
    EXPECT_EQ(Data().PlayerStatistics().CoreInCounter(), 0);
    const auto logger = common::Logger::Instance();
    const auto ads = store::AdvertisingLauncher::Instance();

    // With the tutorial complete the loader leads to Meta; the other tests, with a new player, end
    // in TutorialCore.
    Data().Player().MarkTutorialAsComplete(true);
    SceneRouter::GoToSceneAsync(SceneType::Loader);
    UntilScene("Loader", 1);
    UntilScene("Meta", 1);
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Meta");
    // The loader scene was entered again during this run, yet the logger must still be the same
    // object as before.
    EXPECT_TRUE(logger && logger == common::Logger::Instance());
    EXPECT_TRUE(ads->IsInitializedAndAvailable(store::AdvertisingType::Rewarded));
    EXPECT_THAT(AnalyticsSoFar(), AllOf(HasSubstr(R"({"scene":"Loader","state":"Loaded"})"),
                                        HasSubstr(R"({"scene":"Meta","state":"StartLoading"})")));

    const auto reload = SceneRouter::ReloadCurrentSceneAsync();
    Step();
    EXPECT_TRUE(reload->IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Meta");
}

TEST_F(Loader, ABadTableIsNamedOnScreen) {
    // A gem's id is text, so the number makes the table unreadable, and the loader has to stay and
    // show the file's name.
    AddFile("tables/gems.json", R"([{"id": 7}])");
    Launch();
    UntilText("gems.json", 2);
    Wait(1);
    Shot("loader-error.png");
    EXPECT_EQ(TakeErrors("gems.json"), 1);
    EXPECT_EQ(Scenes::ActiveName(), "Loader");
    TapText("Quit");
    EXPECT_TRUE(GameWantsToQuit());
}

TEST_F(Loader, ABrokenNextSceneDoesNotLeaveTheBarStanding) {
    // A lone brace is not valid JSON, so the failure comes when the loader's own work is done and
    // the next scene is being loaded.
    AddFile("scenes/TutorialCore.json", "{");
    Launch();
    UntilText("could not be loaded", 2);
    EXPECT_EQ(TakeErrors("TutorialCore.json"), 1);
}

TEST_F(Loader, TheConsentServiceAsksOnceAndItsFailuresAreRefusals) {
    AskThrough("AdNetworkAndroidContextScreenController");
    // One step of the consent service fails at a time; the fault is lifted before the next round,
    // so each failure is seen alone.
    for (const ServiceStep step : {ServiceStep::ConsentUpdate, ServiceStep::ConsentForm}) {
        SetFault(step, true);
        Launch();
        UntilScene("TutorialCore", 2);
        EXPECT_EQ(Consent(), PermissionStatus::Denied);
        EXPECT_EQ(TakeErrors("Code: "), 1);
        SetFault(step, false);
        Quit();
    }
    Launch();
    // The failed runs counted as refusals but must not have used up the question: it appears again
    // here.
    Answer("Accept");
    UntilScene("TutorialCore", 2);
    EXPECT_EQ(Consent(), PermissionStatus::Allowed);
    // Nobody answers in this run, so reaching the next scene shows that a given answer is not
    // asked for again.
    Restart();
    UntilScene("TutorialCore", 2);
    EXPECT_EQ(Consent(), PermissionStatus::Allowed);
}

TEST_F(Loader, AMissingConsentScreenIsLoggedAndPassed) {
    AskWith(R"("boot::ContextScreenManager": {})");
    Launch();
    UntilScene("TutorialCore", 2);
    EXPECT_EQ(TakeErrors("Context screen is null"), 1);
}

TEST_F(Loader, AnAnswerFromAScreenThatIsGoneStillLetsTheGameGoOn) {
    Launch();
    UntilText("Your privacy");
    // The event is raised by hand with a null screen, and the loader must go on without using it.
    FindInScene<AndroidContextScreenController>()->OnRequestComplete.Raise(nullptr, false);
    UntilScene("TutorialCore", 1);
}

TEST_F(Loader, TheTrackingQuestionPassesAtOnceOnThisPlatform) {
    // The argument closes the first name and opens a second, so AskThrough adds two components,
    // the view and its controller.
    AskThrough(R"(IOSContextScreenView": {}, "boot::IOSContextScreenController)");
    Launch();
    const auto view = FindInScene<IOSContextScreenView>();
    int requests = 0;
    view->SentTrackingAuthorizationRequest.Subscribe(view.Get(), [&] { ++requests; });
    view->RequestAuthorizationTracking();
    EXPECT_EQ(requests, 1);
    UntilScene("TutorialCore", 2);
    // No answer was given, and the undecided status must not hold the loader back.
    EXPECT_EQ(Consent(), PermissionStatus::NotDetermined);
}

TEST_F(Loader, RemoteSettingsAreInForceBeforeTheNextSceneUnlessBroken) {
    std::string settings = R"({"MobsSpeed": 1.5})";
    // The text is captured by reference, so the restart below writes the broken version without a
    // new callback.
    beforeFirstFrame = [&] { Service<IDataFolder>().Write("remote_config.json", settings); };
    Open("Core");
    EXPECT_EQ(AppSettingsConfig::GetFloat(AppSettingsKey::MobsSpeed), 1.5f);
    // The file doesn't mention this key, so its default must hold.
    EXPECT_TRUE(AppSettingsConfig::GetBool(AppSettingsKey::EnableInterstitial));

    settings = "{";
    Restart();
    UntilScene("Core", 2);
    EXPECT_EQ(TakeErrors("Failed to receive A/B test configuration"), 1);
    // Broken settings bring back the default of 1, not the 1.5 of the run before.
    EXPECT_EQ(AppSettingsConfig::GetFloat(AppSettingsKey::MobsSpeed), 1.f);
}

TEST_F(Loader, ProblemsReachCrashReportsOnlyOnceTheyHaveStarted) {
    // While the check fails there is no crash report app, so the warning below must not turn up in
    // the file later.
    SetFault(ServiceStep::CrashReportCheck, true);
    Open("Core");
    common::Logger::LogWarning("Test", "unheard");
    EXPECT_EQ(TakeErrors("Unavailable"), 1);
    EXPECT_EQ(CrashReportObject::Instance()->App(), nullptr);

    SetFault(ServiceStep::CrashReportCheck, false);
    Restart();
    UntilScene("Core", 2);
    common::Logger::LogWarning("Test", "careful");
    Guarded([] { throw IoError("caught"); });
    Step(2);
    EXPECT_EQ(TakeErrors("caught"), 1);
    // Joins the kind of an entry to its text, as in log","user":"<id>","text":"[Test] careful. The
    // last matcher looks for "fatal with its opening quote, so that non_fatal entries don't match
    // it.
    const std::string user = R"(","user":")" + Data().Player().Id() + R"(","text":")";
    EXPECT_THAT(DataFile("crashes.jsonl"), AllOf(HasSubstr("log" + user + "[Test] careful"),
                                                 HasSubstr("non_fatal" + user + "IoError: caught"),
                                                 Not(HasSubstr("unheard")), Not(HasSubstr("\"fatal"))));
}

TEST_F(Loader, OnlyAFastScreenGetsSixtyFrames) {
    // Pairs of refresh rate and expected target: 50 Hz leaves the target at 0, 59 already counts
    // as fast, and 144 is held to 60.
    for (const auto& [hertz, target] : {std::pair{50, 0}, {59, 60}, {144, 60}}) {
        beforeFirstFrame = [=] { Screen::SetRefreshRate(hertz); };
        Launch();
        EXPECT_EQ(Screen::TargetFrameRate(), target);
        Quit();
    }
}

// Reads the statistics while it is being told of a page, so its numbers show whether the count is
// raised before or after the listeners are called.
struct CountReader final : Object, IPageListener {
    void OnPageOpen(PageType page) override {
        counts.push_back(GameDataService::Instance().PlayerStatistics().GetOpenPageCount(page));
    }
    std::vector<int> counts;
};

using Navigation = BootedGameTest;

TEST_F(Navigation, PagesAndWindowsAreTracedAndListenersSeeTheEarlierCount) {
    OpenWith(
        R"({"name": "Ui", "boot::PageEventHandler": {}, "boot::WindowEventHandler": {"windowType": "Rewards"}})");
    const auto pages = FindInScene<PageEventHandler>();
    const auto reader = std::make_shared<CountReader>();
    // The handler must not keep its listeners alive: this one dies with the statement and has to
    // be skipped.
    pages->AddPageListener(std::make_shared<CountReader>());  // gone before it is told
    pages->AddPageListener(reader);
    // Adding the same listener twice must not get it told twice, or counts would hold six numbers.
    pages->AddPageListener(reader);
    pages->OnPageOpen(PageType::Main);
    pages->OnPageOpen(PageType::SpellBook);
    pages->OnPageOpen(PageType::Main);
    pages->OnCorePopUpOpen(DeathMatchPopUpType::BonusRoll);
    pages->RemovePageListener(reader);
    pages->OnPageOpen(PageType::Main);
    FindInScene<WindowEventHandler>()->OnWindowClose();

    // Main, SpellBook and Main again were opened 0, 0 and 1 times before. The last Main comes
    // after the removal, so it raises the statistics to 3 but is missing here.
    EXPECT_THAT(reader->counts, ElementsAre(0, 0, 1));
    EXPECT_EQ(Data().PlayerStatistics().GetOpenPageCount(PageType::Main), 3);
    EXPECT_THAT(AnalyticsSoFar(), AllOf(HasSubstr(R"({"source":"none","destination":"main"})"),
                                        HasSubstr(R"({"source":"main","destination":"spellbook"})"),
                                        HasSubstr(R"({"source":"main","destination":"bonusroll"})"),
                                        HasSubstr(R"({"window":"Rewards","state":"OnClose"})")));
}

}  // namespace
