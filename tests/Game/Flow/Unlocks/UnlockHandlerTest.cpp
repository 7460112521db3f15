/*
 * Plays level-ups and forced unlocks on the main screen against a small table of five unlocks, and
 * checks which items open, in what order they are announced and which of them wait for a popup.
 * The fixture collects each OnUnlocked event in one list, so a test can compare the order of
 * openings with what the screen shows. Experience drives the ordinary path, ForceUnlock the direct
 * one, and the player's progress record shows what was kept.
 */
#include <gmock/gmock.h>

#include "Drive/Sight.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/View.h"
#include "Game/Flow/Unlocks/UnlockHandler.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Support/GameMainScreenTest.h"

using namespace flow;
using boot::DeckSlotState;
using boot::UnlockItemType;
using drive::Sees;
using testing::ElementsAre;

namespace {

class Unlocks : public support::MainScreenTest {
protected:
    void SetUp() override {
        // The table is added before the base SetUp, and the handler is asked for only after it.
        AddFile("configs/flow/Unlocks.json", R"({"type": "flow::UnlocksConfig", "unlocks": [
            {"level": 2, "item": "SpellBook", "needUnlockPopUp": true, "unlockAnimationData": {"UnlockTitle": "First"}},
            {"level": 2, "item": "Shop", "needUnlockPopUp": true, "unlockAnimationData": {"UnlockTitle": "Second"}},
            {"level": 2, "item": "PvP", "ignoreLevelCondition": true},
            {"level": 3, "item": "Slot3"},
            {"level": 17, "item": "Slot4"}]})");
        MainScreenTest::SetUp();
        Handler().OnUnlocked.Subscribe(&_listener,
                                       [this](UnlockItemType item) { announced.push_back(item); });
    }

    static UnlockHandler& Handler() { return The<UnlockHandler>(); }
    static bool IsRecorded(UnlockItemType item) {
        return engine::Contains(Data().PlayerProgress().UnlockedItems(), item);
    }

    // The goal is that of the level below: ReachLevel(2) sets the experience to the goal of level
    // 1.
    void ReachLevel(int level) {
        auto& progress = The<rewards::ProgressService>();
        progress.Start(
            progress.SetProgress(boot::ProgressType::Experience, progress.GetLevelExperienceGoal(level - 1)));
        Wait(0.5);
    }

    void Confirm(const std::string& title) {
        UntilText(title, 3);
        Wait(0.5);
        TapText("OK");
        Wait(1);
    }

    bool Opens(const std::string& page) {
        TapObject(page + "Tab");
        Wait(0.3);
        return ui::View::Named(page)->IsShown();
    }

    std::vector<UnlockItemType> announced;

private:
    engine::Object _listener;
};

TEST_F(Unlocks, ALevelUpDuringAPopupOpensItsItemsWithoutAPopupOfTheirOwn) {
    EXPECT_FALSE(Opens("SpellBook"));
    EXPECT_TRUE(Sees("Level 3") && Sees("Level 17"));
    ReachLevel(2);
    // The popup of level 2 is still unanswered here. Shop and Slot3 therefore open at once, while
    // SpellBook, whose popup is up, is announced only after its OK.
    ReachLevel(3);
    Wait(4);
    EXPECT_EQ(TakeErrors("Unlock animation bug. State: WaitingForButtonOk"), 1);
    EXPECT_THAT(announced, ElementsAre(UnlockItemType::Shop, UnlockItemType::Slot3));

    Confirm("First");
    EXPECT_FALSE(Sees("Second"));
    EXPECT_THAT(announced,
                ElementsAre(UnlockItemType::Shop, UnlockItemType::Slot3, UnlockItemType::SpellBook));
    // Deck indexes count from 0, so Slot3 is index 2. Index 3 stays locked because Slot4 needs
    // level 17.
    EXPECT_EQ(Data().PlayerProgress().DeckSlotIndexState().At(2), DeckSlotState::Empty);
    EXPECT_EQ(Data().PlayerProgress().DeckSlotIndexState().At(3), DeckSlotState::Locked);
    EXPECT_FALSE(Sees("Level 3"));
    EXPECT_TRUE(Opens("SpellBook"));
    EXPECT_FALSE(Opens("Hero"));
}

TEST_F(Unlocks, ADoubleTapOpensOneItemAndLeavesTheNextPopupWaiting) {
    ReachLevel(2);
    UntilText("First", 3);
    Wait(0.5);
    // The point is taken once, before the first tap, so the second tap lands on the same place
    // whatever the popup does meanwhile.
    const engine::Vec2 ok = drive::PointOnText("OK").value();
    Tap(ok);
    Tap(ok);
    Wait(3);
    EXPECT_THAT(announced, ElementsAre(UnlockItemType::SpellBook));
    EXPECT_TRUE(Sees("Second"));
}

TEST_F(Unlocks, AnItemIsSavedBeforeItsPopupAndOpensSilentlyAfterARestart) {
    ReachLevel(2);
    ASSERT_TRUE(Sees("First"));
    // The popup is left unanswered on purpose: SpellBook must come from the record afterwards,
    // without its popup, and Second must still be offered.
    Restart();
    Arrive();
    EXPECT_FALSE(Sees("First"));
    Confirm("Second");
    EXPECT_TRUE(Opens("SpellBook"));
}

TEST_F(Unlocks, ForcingIgnoresTheLevelAndAnnouncesOnlyWhenAnimated) {
    Handler().ForceUnlock(UnlockItemType::Shop, false);
    Handler().ForceUnlock(UnlockItemType::PvP, true);
    // RankLadder has no row in the table above. It is recorded, yet not announced, although
    // animation is asked for.
    Handler().ForceUnlock(UnlockItemType::RankLadder, true);
    Handler().ForceUnlock(UnlockItemType::MetaTower, false);
    Handler().ForceUnlock(UnlockItemType::Undefined, true);
    Wait(0.5);
    EXPECT_EQ(TakeErrors("unlockItemType"), 1);
    EXPECT_THAT(announced, ElementsAre(UnlockItemType::PvP));
    EXPECT_TRUE(IsRecorded(UnlockItemType::RankLadder) && IsRecorded(UnlockItemType::MetaTower));
    EXPECT_TRUE(Opens("Hero") && Opens("Shop"));

    // Index 3 is the fourth slot, hence the 17 of Slot4. The two indexes past it fail with
    // different errors.
    EXPECT_EQ(Handler().GetSlotRequiredLevel(3), 17);
    EXPECT_THROW(Handler().GetSlotRequiredLevel(4), engine::InvalidOperationError);
    EXPECT_THROW(Handler().GetSlotRequiredLevel(5), engine::ArgumentOutOfRangeError);
}

}  // namespace
