/*
 * Checks how a record travels from a game-data model through its save routine to the key-value
 * store. Tests change a model or a bare InventoryData, start the save, let frames pass with Step
 * or StepUntil, and compare the stored text. What matters is the order of change, start and step,
 * since it decides which state ends up in the store.
 */
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Boot/GameData/Storage/KeyValueDataPersister.h"
#include "Support/GameDataTest.h"

using namespace boot;
using namespace testing;

namespace {

using Saving = support::GameDataTest;

TEST_F(Saving, StoresTheRecordAsItWasWhenTheSaveBegan) {
    InventoryModel& inventory = LoadData().InventoryModel();
    inventory.AddGem("a");
    const engine::RoutineHandle save = Start(inventory.ApplyChanges());
    // The save is already running, so "b" changes the model but must stay out of this record.
    inventory.AddGem("b");
    ASSERT_TRUE(StepUntil([&] { return !save.IsRunning(); }));
    EXPECT_EQ(Stored("inventory_data"), R"({"Gems":["a"],"NewGems":["a"]})");
}

TEST_F(Saving, AStartedWriteOutlivesItsRoutineAndTheGame) {
    InventoryModel& inventory = LoadData().InventoryModel();
    inventory.AddGem("stopped");
    // The routine is stopped before a frame has passed, yet its write must still arrive.
    CoroutineHandler::StopRoutine(CoroutineHandler::StartRoutine(inventory.ApplyChanges()));
    CoroutineHandler::StopRoutine({});
    Step();
    EXPECT_THAT(Stored("inventory_data"), HasSubstr("stopped"));

    inventory.AddGem("quit");
    CoroutineHandler::StartRoutine(inventory.ApplyChanges());
    // No Step comes between the start and this call, so quitting itself has to complete the write.
    runtime.Quit();
    EXPECT_THAT(Stored("inventory_data"), HasSubstr("quit"));
}

TEST_F(Saving, OfOverlappingSavesTheLastCopyStays) {
    InventoryData record;
    record.SetDataPersister(std::make_shared<KeyValueDataPersister>("1.1"));
    for (const char* gem : {"first", "second"}) {
        record.Gems = {gem};
        Start(record.SaveRoutine());
    }
    Step();
    EXPECT_THAT(Stored("inventory_data"), HasSubstr("second"));

    // This write starts with "second" and is still open when SaveSync writes "at once"; finishing
    // later, it must not put the older copy back.
    Start(record.SaveRoutine());
    record.Gems = {"at once"};
    record.SaveSync();
    Step();
    EXPECT_THAT(Stored("inventory_data"), HasSubstr("at once"));
}

TEST_F(Saving, AKeyWithoutTheVersionIsNoRecord) {
    // The bare key lacks the "1.1" given to the persister, so the load must report an empty
    // optional.
    store->SetString("inventory_data", R"({"Gems":["old"]})");
    bool isMissing = false;
    Start(std::make_shared<KeyValueDataPersister>("1.1")->LoadFromPrefsRoutine<InventoryData>(
        InventoryData::Key, [&](std::optional<InventoryData> record) { isMissing = !record; }));
    EXPECT_TRUE(isMissing);
}

TEST_F(Saving, AFailedFlushIsOnlyLogged) {
    struct FullDisk : support::MemoryStore {
        void Flush() override { throw engine::IoError("The disk is full."); }
    };
    engine::Provide<engine::IKeyValueStore>(std::make_shared<FullDisk>());
    // The IoError must not escape from here, or the test would fail; it has to become one logged
    // error.
    KeyValueDataPersister::SavePrefs();
    EXPECT_EQ(TakeErrors("The disk is full."), 1);
}

}  // namespace
