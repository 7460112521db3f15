/*
 * Checks the steps that run when a sandbox battle starts: the castle gets its health, the stage
 * title comes and goes, and the interface appears and can be hidden again. A second test builds a
 * small scene from planted files, in which a debug launcher plays waves of its own.
 */
#include "Engine/Scene/World.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Flow/Initializations/ScenePreconditions.h"
#include "Game/Flow/UIScripts/CoreGUI.h"
#include "Game/Flow/UIScripts/CoreUILinks.h"
#include "Support/GameSandboxTest.h"

using namespace flow;

namespace {

// Reads the visible texts anew on each call, so it can be polled while waiting for a text to go.
bool IsShown(const std::string& text) {
    return engine::Contains(drive::VisibleTexts(), text);
}

using StartupSteps = support::SandboxTest;

TEST_F(StartupSteps, TheyReadyTheCastleAndBringTheInterfaceIn) {
    Play();
    EXPECT_TRUE(engine::FindInScene<LevelStartUIAnimationPrecondition>()->IsComplete());
    EXPECT_EQ(Context().LevelViewLinks()->CastleHealth()->CurrentHealth(), 100);
    UntilText("Stage 99", 2);
    Until([] { return !IsShown("Stage 99"); }, "the title to go", 4);

    EXPECT_TRUE(IsShown("Level 1"));
    // Hiding runs as a routine, so the test waits for its handle to finish and then steps on
    // before it looks for the text.
    const engine::RoutineHandle hiding = Context().CoreUILinks()->CoreGUI()->Hide();
    Until([&] { return !hiding.IsRunning(); }, "the interface to go", 2);
    Step(2);
    EXPECT_FALSE(IsShown("Level 1"));
}

TEST_F(StartupSteps, TheDebugLauncherPlaysWavesOfItsOwn) {
    // The launcher has a single wave of three bats, and the overrides give the match a level view
    // to play it on. All three must be out after half a second.
    AddFile("templates/Debug.json",
            R"({"name": "Debug", "flow::WavesDebugLauncher": {"waveLauncher": "WaveLauncher",
        "waves": [{"waveNumber": 1, "delayEnd": 1, "subWaves": [{"enemyVariant": "Bat", "targetCount": 3}]}]},
        "children": [{"name": "Match", "template": "templates/match/Match.json", "overrides": {
            "LevelViewLinksProvider": {"battlefield::LevelViewLinksProvider": {"levelViewLinks": "Meadow"}},
            "LevelViewContainer": {"children": [{"name": "Meadow", "template": "templates/levels/Meadow.json"}]}}}]})");
    AddFile("dev/Waves.json", R"({"objects": [{"name": "Router", "boot::SceneRouterController": {}},
                                              {"name": "Debug", "template": "templates/Debug.json"}]})");
    Open("Waves");
    Wait(0.5);
    EXPECT_EQ(Enemies().size(), 3u);
}

}  // namespace
