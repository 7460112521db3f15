/*
 * Checks when stored values reach the disk and that an action spread over several frames is saved
 * whole or not at all. Each test starts a routine that writes to the store, then lets the game
 * run, quit or lose the focus, and reads the database file itself.
 */
#include "Engine/Routines/Workers.h"
#include "Engine/Scene/Component.h"
#include "Engine/Services/IKeyValueStore.h"
#include "Platform/Storage/PrefsDatabase.h"
#include "Support/GameTest.h"

using namespace engine;
using platform::Prefs;

namespace {

/// Saves as the game does: one record after another, each through a worker task.
Routine SaveInTurn(std::vector<std::string> keys) {
    for (const std::string& key : keys) {
        Service<IKeyValueStore>().SetInt(key, co_await RunOnWorker([] { return 1; }));
    }
}

Routine SaveForEver() {
    for (int count = 0;; ++count) {
        Service<IKeyValueStore>().SetInt("count", count);
        co_await NextFrame{};
    }
}

class Saving : public support::GameTest {
protected:
    void SetUp() override {
        AddFile("dev/Blank.json", R"({"objects": []})");
        Open("Blank");
        Wait(1);
    }

    static void Begin(Routine routine) {
        SceneObject::Create("Host")->Add<Component>()->Start(std::move(routine));
    }
    // Opens the file anew on each call, so it sees what was written and not what the running store
    // holds.
    Prefs OnDisk() const { return platform::PrefsDatabase(options.dataFolder / "prefs.db").ReadAll(); }

    const std::vector<std::string> keys{"price", "goods", "receipt", "task"};
    // Must match the keys above, each with the 1 that the worker returns.
    const Prefs whole{{"price", 1}, {"goods", 1}, {"receipt", 1}, {"task", 1}};
};

TEST_F(Saving, AnActionReachesTheDiskByItselfAndInOnePiece) {
    Begin(SaveInTurn(keys));
    // Stops at the first save found. Had it caught only "price", the comparison below would fail.
    Until([&] { return !OnDisk().empty(); }, "the save", 3600);
    EXPECT_EQ(OnDisk(), whole);
}

TEST_F(Saving, QuittingLetsAnActionUnderWayFinish) {
    Begin(SaveInTurn(keys));
    Quit();
    EXPECT_EQ(OnDisk(), whole);
}

TEST_F(Saving, SoDoesLosingTheFocus) {
    Begin(SaveInTurn(keys));
    VisitBackground();
    EXPECT_EQ(OnDisk(), whole);
}

TEST_F(Saving, AGameThatNeverSettlesStillQuitsAndSaves) {
    Begin(SaveForEver());
    Quit();
    // The routine never ends, so the number reached is left open and only its presence is checked.
    EXPECT_TRUE(OnDisk().contains("count"));
}

}  // namespace
