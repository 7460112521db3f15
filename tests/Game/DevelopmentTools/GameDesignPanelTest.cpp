/*
 * Runs the cheats of the design panel against the real main screen and checks what they leave in
 * the game data and in the key-value store. Most cheats are routines: Finish hands one to
 * CoroutineHandler and steps until it ends, while some tests keep a routine unfinished to see what
 * an interruption leaves behind. Checks on saved state read the stored records or restart the
 * game.
 */
#include <cmath>

#include "Engine/Services/IKeyValueStore.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Boot/GameData/Storage/KeyValueDataPersister.h"
#include "Game/DevelopmentTools/Panel/GameDesignPanel.h"
#include "Game/Hero/GemsSystem/GemProvider.h"
#include "Game/Hero/GemsSystem/Inventory.h"
#include "Support/GameMainScreenTest.h"

namespace {

using namespace boot;
using testing::HasSubstr;

class DesignPanel : public support::MainScreenTest {
protected:
    static devtools::GameDesignPanel& Panel() { return devtools::GameDesignPanel::Instance(); }
    static engine::IKeyValueStore& Store() { return engine::Service<engine::IKeyValueStore>(); }

    void Finish(engine::Routine cheat) {
        const engine::RoutineHandle running = CoroutineHandler::StartRoutine(std::move(cheat));
        Until([&] { return !running.IsRunning(); }, "the cheat");
    }
};

TEST_F(DesignPanel, ReplacesAMobSizeThatIsNotAboveZero) {
    EXPECT_EQ(Panel().GetMobsSize(), 1);
    // Reading the default of 1 must not write a record.
    EXPECT_FALSE(Store().HasKey("MobSizeKey"));
    // NaN compares false with every number, so a check written as size <= 0 would let it through.
    for (const float size : {0.f, -2.f, std::nanf("")}) {
        Panel().SetMobsSize(size);
        EXPECT_EQ(Panel().GetMobsSize(), 1);
        EXPECT_EQ(Record("MobSizeKey"), "1");
    }
}

TEST_F(DesignPanel, ARefusedSpendingRunsNoCallback) {
    int callbacks = 0;
    Finish(Panel().AddCurrency(CurrencyType::Soft, 50, [&] { ++callbacks; }));
    // Spending 100 from 50 would leave -50. The routine still ends, but its callback is skipped,
    // so only the one from the adding counts.
    Finish(Panel().SpendCurrency(CurrencyType::Soft, 100, [&] { ++callbacks; }));

    EXPECT_EQ(TakeErrors("balance cannot be negative."), 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Data().PlayerResources().GetCurrencyBalance(CurrencyType::Soft), 50);
}

TEST_F(DesignPanel, AnInterruptedUnlockNeverSavesATakenSlotWithoutItsCard) {
    const engine::RoutineHandle unlock = CoroutineHandler::StartRoutine(Panel().UnlockSpell(SpellId::Beam));
    Until([] { return !Data().PlayerProgress().TryGetEmptySlotIndex(); }, "the slot to be taken");
    // The unlock has to be caught between taking the slot and its end; on a finished routine the
    // stop would prove nothing.
    ASSERT_TRUE(unlock.IsRunning());
    unlock.Stop();
    Wait(0.2);
    Restart();
    Arrive();

    EXPECT_EQ(Data().PlayerProgress().DeckSlotIndexState().At(1), DeckSlotState::Card);
    EXPECT_EQ(Data().Player().SelectedSpells().ValueOr(1, SpellId::Undefined), SpellId::Beam);
}

TEST_F(DesignPanel, RemovingAllGemsFreesTheirSocketsInEveryPreset) {
    // A count above the size of the table gives each gem of the table once.
    Finish(Panel().AddGemsToInventory(/*uniqCount=*/100000, /*duplicateCount=*/1));
    EXPECT_THAT(hero::Inventory::GetAllGemIds(), testing::UnorderedElementsAreArray(Data().Gems().Keys()));
    const hero::Gem gem = *hero::GemProvider::CreateGem(Data().Gems().Keys().front());
    // The loop leaves preset 0 selected, so the index 2 expected in the record at the end comes
    // from the removal itself.
    for (const int preset : {2, 0}) {
        Data().GearModel().SetGearPreset(preset);
        Data().GearModel().AddGem(gem, 0);
    }
    // Two awkward states for the removal: an id without a table entry, and a preset with no
    // sockets at all.
    Data().InventoryModel().AddGem("not_in_the_table");
    Data().GearModel().GetGearPreset(1).clear();

    Finish(Panel().RemoveAllGemsFromInventory());

    EXPECT_THAT(hero::Inventory::GetAllGemIds(), testing::IsEmpty());
    EXPECT_THAT(Data().GearModel().GetGemsFromAllPresets(), testing::IsEmpty());
    EXPECT_THAT(Record("gears_progressions_data_1.1"), HasSubstr(R"("CurrentPresetIndex":2)"));
}

TEST_F(DesignPanel, NoSaveWritesARecordBackAfterEverythingIsDeleted) {
    // This save is started but not awaited, so it is still pending when the records are deleted.
    // The cheat after that changes the data once more, and its routine must end although nothing
    // is stored.
    CoroutineHandler::StartRoutine(Data().Player().ApplyChanges());
    KeyValueDataPersister::DeleteAllAndStopSaving();
    Finish(Panel().AddSkipits(1));

    EXPECT_FALSE(Store().HasKey("player_data_1.1"));
    EXPECT_FALSE(Store().HasKey("player_resources_data_1.1"));
}

}  // namespace
