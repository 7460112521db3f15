/*
 * Drives the task widget and window in a running game and checks what collecting a task or a chest
 * pays, and how often. The fixture plants a small task list, wins one stage, restarts and only
 * then notes the gold balance, so a test begins with finished tasks whose rewards still wait.
 * Career, daily and weekly tasks pay 1, 10 and 100 gold, so a total such as 110 tells which of
 * them were paid. Tests mix direct calls on views with taps on the screen, with waits in between
 * for windows, tabs and animations.
 */
#include "Drive/Sight.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Widget.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Quests/PlayerTaskManager.h"
#include "Game/Quests/View/Components/TaskProgressBarView.h"
#include "Game/Quests/View/Tasks/PlayerTaskView.h"
#include "Game/Quests/View/Tasks/TaskChestRewardView.h"
#include "Support/GameTest.h"

using namespace boot;
using namespace quests;

namespace {

// Doubled braces come out as single ones in the JSON, while {0} fills both the id and the title.
// Win("daily", 1, 10) gives a task with target 1 that pays 10 soft currency.
std::string Win(const std::string& id, int wins, int gold) {
    return fmt::format(
        R"({{"type": "quests::MatchResultTaskConfig", "id": "{0}", "title": "Task {0}", "targetValue": {1},
        "rewardsData": {{"currencies": [{{"currencyType": "Soft", "count": {2}}}]}}}})",
        id, wins, gold);
}

/// The widget and the window alone, over the services of the main screens, after one won stage.
class TaskScreens : public support::GameTest {
protected:
    // The task file and the save have to be in place before the scene opens. The stage is
    // completed through the statistics, and the restart then brings up the screens with that
    // result already recorded.
    TaskScreens() {
        AddFile("configs/quests/Tasks.json",
                R"({"type": "quests::PlayerTasksConfig", "dontShowSimpleRewards": true,
            "dontShowChestRewards": true, "dailyChestRewardTargetCount": 1, "weeklyChestRewardTargetCount": 1,
            "dailyChestReward": {"id": "daily", "currencies": [{"count": 5}]}, "weeklyChestReward": {"id": "weekly"}, "sections": [
            {"type": "quests::CareerSectionConfig", "targetActiveTasksCount": 1, "isOneTimeTasks": true,
             "activateNextTaskOnPreviousComplete": true, "tasks": [)" +
                    Win("first", 1, 1) + "," + Win("second", 1, 1) + R"(]},
            {"type": "quests::DailyRegularSectionConfig", "targetActiveTasksCount": 1, "tasks": [)" +
                    Win("daily", 1, 10) + R"(]},
            {"type": "quests::DailyRandomSectionConfig"},
            {"type": "quests::WeeklySectionSectionConfig", "targetActiveTasksCount": 1, "tasks": [)" +
                    Win("weekly", 1, 100) + "]}]}");
        PlantSaveFile("veteran");
        Open("Meta");
        Settle();
        Data().PlayerStatistics().CompleteStage("any", 1);
        PlayerTaskManager::Instance()->Start(Data().PlayerStatistics().ApplyChanges());
        Restart();
        Settle();
        // Taken last, so that GoldGained() leaves out whatever the setup itself changed.
        _startGold = Gold();
    }

    void Settle() {
        UntilScene("Meta");
        Wait(3);
    }

    static GameDataService& Data() { return GameDataService::Instance(); }
    static int Gold() { return Data().PlayerResources().GetCurrencyBalance(CurrencyType::Soft); }
    int GoldGained() const { return Gold() - _startGold; }

private:
    int _startGold = 0;
};

TEST_F(TaskScreens, ADoubleTapPaysOnceAndTheCardShrinksAwayBeforeTheNextCareerTaskFollows) {
    TapObject("TaskWidget");
    Wait(0.5);
    const auto card = engine::FindInScene<PlayerTaskView>();
    ASSERT_EQ(card->Task().Id(), "first");
    // Reads through the card's owner, so it may be called only while the card still exists.
    const auto seen = [&] { return ui::AppearanceOf(card->Owner()).tint.a; };
    // No frame passes between the two calls, so the second arrives before any animation could have
    // hidden the card.
    card->OnCollectTap();
    card->OnCollectTap();
    // The collected card stays in full sight for a moment, then fades as it shrinks away, and goes.
    Wait(0.5);
    EXPECT_EQ(seen(), 1);
    Wait(0.45);
    EXPECT_LT(seen(), 1);
    // Leaving the tab while the card is still fading checks that the switch neither loses the
    // payment nor repeats it.
    TapText("Weekly");
    Wait(2);
    EXPECT_EQ(GoldGained(), 1);
    TapText("Career");
    // The reference turns false once the card is destroyed, which is why it is tested here rather
    // than followed.
    EXPECT_FALSE(card);
    EXPECT_EQ(engine::FindInScene<PlayerTaskView>()->Task().Id(), "second");
}

TEST_F(TaskScreens, ADoubleTapOnTheChestGrantsItOnce) {
    TapObject("TaskWidget");
    Wait(0.5);
    TapText("Daily");
    const auto chest = engine::FindInScene<TaskChestRewardView>();
    // Each tap gets a frame of its own, so the chest has to refuse repeats during its whole
    // animation and not just within one frame.
    for (int frame = 0; frame < 20; ++frame) {
        chest->Tap();
        Step();
    }
    EXPECT_EQ(Data().PlayerStatistics().GetTaskChestCollectedCount(), 1);
    UntilText("Chest collected", 1);
}

TEST_F(TaskScreens, TheWidgetsBadgeShowsAChestUntilTheWindowCollectsIt) {
    const auto showsChest = [&] {
        Wait(1.1);
        const auto badges = drive::ObjectsAt("TaskWidget/Badge");
        // The size check comes first and guards front() when no badge is visible. A badge whose
        // label is hidden counts as the chest form.
        return badges.size() == 1 && !badges.front()->Find("Label")->IsActive();
    };
    EXPECT_TRUE(showsChest());
    TapObject("TaskWidget");
    Wait(0.5);
    for (const char* tab : {"Daily", "Weekly"}) {
        // On the second pass the daily chest is already collected, so this also proves that the
        // weekly chest alone keeps the badge up.
        EXPECT_TRUE(showsChest()) << tab;
        TapText(tab);
        Wait(0.5);
        engine::FindInScene<TaskChestRewardView>()->Tap();
        UntilText("Chest collected", 1);
        Wait(1);
    }
    EXPECT_FALSE(showsChest());
}

TEST_F(TaskScreens, AProgressBarHoldsItsCountWithinTheTarget) {
    const engine::Ref<TaskProgressBarView> bar = engine::FindInScene<TaskProgressBarView>();
    ASSERT_TRUE(bar);
    const engine::SceneObject& object = bar->Owner();
    // The count is cut only from above, so 7 of 5 reads 5/5 but -3 of 5 stays -3/5. The bar is
    // green when the count reaches the target, even a target of zero, where the slider still
    // stands at 0. For -5 of -2 the share is 2.5, which the slider holds at 1, yet the bar stays
    // blue because -5 is below -2.
    const struct {
        int current, target;
        const char* text;
        float value;  // the slider keeps a share outside its range at its nearer end
        bool isGreen;
    } cases[] = {{7, 5, "5/5", 1, true},    {0, 5, "0/5", 0, false},    {3, 5, "3/5", 0.6f, false},
                 {-3, 5, "-3/5", 0, false}, {5, 0, "0/0", 0, true},     {-3, 0, "-3/0", 0, false},
                 {4, -2, "-2/-2", 1, true}, {-5, -2, "-5/-2", 1, false}};
    for (const auto& [current, target, text, value, isGreen] : cases) {
        bar->SetProgress(current, target);
        EXPECT_EQ(object.Find("Label")->Get<ui::Text>()->GetText(), text) << current << " of " << target;
        EXPECT_FLOAT_EQ(object.Get<ui::Slider>()->Value(), value) << current << " of " << target;
        EXPECT_EQ(object.Find("Fill")->Get<ui::Image>()->GetSprite().Path(),
                  isGreen ? "art/ui/bar-fill-green.svg" : "art/ui/bar-fill-blue.svg")
            << current << " of " << target;
    }
}

TEST_F(TaskScreens, AResetPaysWhatWasLeftOnceWhetherTheGameIsOpenOrNot) {
    // The clock moves in hours, and 25 of them are enough to pass a daily reset. The expected 10
    // also needs this step to stay short of the weekly reset.
    MoveClock(25);
    Wait(3);
    EXPECT_EQ(GoldGained(), 10);

    MoveClock(7 * 24);
    Restart();
    Settle();
    // The daily 10 from before plus the weekly 100. The new day's task has not been done, so it
    // adds nothing.
    EXPECT_EQ(GoldGained(), 110);

    // Turning the clock back a month must not make the same resets pay again.
    MoveClock(-30 * 24);
    Restart();
    Settle();
    EXPECT_EQ(GoldGained(), 110);
}

}  // namespace
