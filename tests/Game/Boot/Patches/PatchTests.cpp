/*
 * Checks the patches that bring saved records up to date, and the launcher that runs them. A test
 * sets tables and plants old records first, then calls Apply, which builds the launcher, loads the
 * data and runs the patches. The outcome is read from the stored records and from
 * CompletedPatches, the ids of patches that were carried out. Clearing that list before another
 * Apply makes the launcher decide afresh.
 */
#include "Engine/Assets/Register.h"
#include "Engine/Core/TypeName.h"
#include "Game/Boot/Patches/PatchBase.h"
#include "Game/Boot/Patches/PatchLauncher.h"
#include "Support/GameDataTest.h"

using namespace boot;
using namespace testing;

namespace {

class Patches : public support::GameDataTest {
protected:
    /// Runs a launcher of the patches, each given as its component's JSON, on the planted records.
    void Apply(const std::vector<std::string>& patches) {
        // Two patches give the list "Patch0","Patch1" and two children with those names, in the
        // order of the argument; the launcher finds its patches by name.
        std::string names;
        std::string children;
        for (size_t i = 0; i < patches.size(); ++i) {
            const std::string name = "\"Patch" + std::to_string(i) + "\"";
            names += (i ? "," : "") + name;
            children += (i ? ", {\"name\": " : "{\"name\": ") + name + ", " + patches[i] + "}";
        }
        const auto launcher = Spawn<PatchLauncher>(R"({"boot::PatchLauncher": {"patches": [)" + names +
                                                   R"(]}, "children": [)" + children + "]}");
        // The patches work on loaded data, so this has to come before Launch. A failed assertion
        // below leaves this method but not the test that called it.
        Start(Data().Initialize());
        ASSERT_TRUE(Finish(launcher->Launch()));
    }

    const std::string gear = R"("boot::PlayerGearPatch": {})";
    const std::string progress = R"("boot::PlayerProgressPatch": {})";
    const std::string spells = R"("boot::PlayerSpellsPatch": {})";
    const std::string startSpells =
        R"("boot::SpellsPatcher": {"globalConfig": {"progressionConfig": {}, "startSpells": ["Beam"]}})";
};

TEST_F(Patches, ANewPlayerNeedsNone) {
    Apply({gear, progress, spells});
    EXPECT_THAT(Data().CompletedPatches, IsEmpty());
}

TEST_F(Patches, SocketsFollowThePiecesLevel) {
    SetTable("gear_progressions",
             R"([{"level": 2, "unlockSlotIndexes": [3]}, {"level": 5, "unlockSlotIndexes": [4, 5]}])");
    SetTable("gems", R"([{"id": "kept"}, {"id": "early"}])");
    // The piece is at level 2, so 3 of its 5 sockets are open; the other two need level 5. Keys
    // count from 0: the gem at "2" sits in the third socket and stays, the one at "3" is in a
    // closed socket and is removed.
    Plant("gears_progressions_data",
          R"({"GearPresets": {"0": [{"Level": 2, "GemSlots": {"2": "kept", "3": "early"}}]}})");
    Apply({gear});
    EXPECT_THAT(Stored("gears_progressions_data"),
                HasSubstr(R"("GemSlots":{"2":"kept"},"MaxGemCount":5,"UnlockedGemSlots":3)"));

    // Even with the list cleared, the corrected record gives the patch nothing to do.
    Data().CompletedPatches.clear();
    Apply({gear});
    EXPECT_THAT(Data().CompletedPatches, IsEmpty());
}

TEST_F(Patches, ReachedLevelsGetTheirRewards) {
    Plant("player_progress_data", R"({"Level": 4})");
    // Level 4 covers the rewards of levels 2 to 4. Level 3 keeps its state 2, and the missing 2
    // and 4 are added with state 1.
    Plant("player_resources_data", R"({"LevelRewardStates": {"3": 2}})");
    Apply({progress});
    EXPECT_THAT(Stored("player_resources_data"), HasSubstr(R"("LevelRewardStates":{"3":2,"2":1,"4":1})"));
}

TEST_F(Patches, AnAbsurdLevelDoesNotStallTheStart) {
    // This is the largest 32-bit int, so a loop that counts up to and including it would never end
    // properly.
    Plant("player_progress_data", R"({"Level": 2147483647})");
    Apply({progress, spells});
    EXPECT_THAT(Data().CompletedPatches, ElementsAre("player_progress_patch"));
}

TEST_F(Patches, CollectedScrollsUnlockTheirCardsPastALevelWithoutRewards) {
    // Level 2 has no entry here, which logs one error but must not end the search. Wind's reward
    // is in state 2, so its card moves to state 4; Katana's is in state 1, and its card stays at
    // 1.
    SetTable("level_rewards", R"([{"progressionsValue": 3, "type": 3, "count": 1, "id": "Wind"},
        {"progressionsValue": 4, "type": 3, "count": 1, "id": "Katana"}])");
    Plant("player_progress_data", R"({"Level": 4})");
    Plant("player_resources_data", R"({"LevelRewardStates": {"2": 2, "3": 2, "4": 1}})");
    Apply({spells});
    EXPECT_EQ(TakeErrors("Failed to get LevelRewards for level: 2"), 1);
    EXPECT_THAT(Stored("cards_progressions_data"),
                AllOf(HasSubstr(R"("SpellId":3,"State":4)"), HasSubstr(R"("SpellId":4,"State":1)")));
}

TEST_F(Patches, OfTwoWithOneIdTheSecondWaitsForTheNextStart) {
    Plant("gears_progressions_data", R"({"GearPresets": {"0": [{"UnlockedGemSlots": 0}]}})");
    Apply({gear, startSpells});
    // The gear patch has just used up the shared id, so Beam is still locked. On the next pass the
    // gear record needs nothing, which leaves the id to the spells.
    EXPECT_EQ(Data().CardProgress().GetCardProgress(SpellId::Beam).State, CardState::Locked);

    Data().CompletedPatches.clear();
    Apply({gear, startSpells});
    EXPECT_THAT(Stored("cards_progressions_data"), HasSubstr(R"("SpellId":7,"State":4)"));
}

TEST_F(Patches, TheTestPatchFillsEverySocketWithCommonGems) {
    SetTable("gems", R"([{"id": "epic", "rarity": 2}, {"id": "common", "rarity": 0}])");
    Apply({R"("boot::PlayerGearPatchTest": {})"});
    // All 90 sockets of the presets are filled. The epic gem comes first in the table, so taking
    // the first entry would fail here.
    EXPECT_THAT(Data().GearModel().GetGemsFromAllPresets(), AllOf(SizeIs(90), Each("common")));
    EXPECT_EQ(Data().InventoryModel().GetGems().size(), 90u);
    EXPECT_THAT(Stored("inventory_data"), HasSubstr("common"));
}

// Launch and Save throw different messages, so a launcher that saved after the failure would show
// it by a second error.
class BrokenPatch final : public PatchBase {
public:
    BrokenPatch() : PatchBase("broken") {}

    bool IsNeedToPatch() override { return true; }
    bool Launch() override { throw engine::InvalidOperationError("Out of order."); }
    engine::Routine Save() override { throw engine::InvalidOperationError("Must not be saved."); }
};

ENGINE_REGISTER(BrokenPatch)

TEST_F(Patches, AFailedPatchIsNotSavedAndTheNextStillRuns) {
    // The class is in an unnamed namespace, so its registered name is asked for instead of being
    // written out.
    Apply({"\"" + engine::QualifiedTypeName(typeid(BrokenPatch)) + "\": {}", startSpells});
    EXPECT_EQ(TakeErrors("Out of order."), 1);
    EXPECT_EQ(TakeErrors("Failed patch: broken"), 1);
    EXPECT_THAT(Data().CompletedPatches, ElementsAre("gear_slots_patch"));
}

}  // namespace
