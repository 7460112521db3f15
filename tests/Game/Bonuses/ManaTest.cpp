/*
 * Tests the mana pool, the processors that decide how much it grows, and the counters that show
 * mana and health. Pool tests call MakePool and then either step exact frames, so that timed
 * growth can be followed frame by frame, or set a delay of 100 seconds to keep that growth out of
 * the way. Processor tests need no pool: they subscribe to OnGrow and record each amount. Counter
 * tests feed values straight to a spawned view and read back its image, text or child objects.
 */
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Game/Bonuses/Mana/HealthCounterUI.h"
#include "Game/Bonuses/Mana/ManaCounterUI.h"
#include "Game/Bonuses/Mana/ManaProcessors.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Bonuses/Mana/ManaTempoBonusView.h"
#include "Support/EngineTest.h"

namespace {

using namespace bonuses;
using namespace testing;

class Mana : public support::EngineTest {
protected:
    static constexpr float Frame = 0.0625f;  // adds up exactly

    /// A pool of 10 that grows by 3, with a counter.
    void MakePool(bool isFull, float delay) {
        pool = Spawn<ManaService>(
            fmt::format(R"({{"bonuses::ManaService": {{"manaServiceConfig": {{"maxPlayerMana": 10,
            "fullManaOnStart": {}, "timeManaProcessorConfig": {{"manaGrowStep": 3, "manaTimeDelay": {}}}}}}}}})",
                        isFull, delay));
        counter = Spawn(
            R"({"rect": {}, "ui::Image": {}, "ui::Text": {}, "bonuses::ManaCounterUI": {"fillImage": ".", "countText": "."}})");
    }

    // Returns the amount after each single frame, so a test sees the frame in which the pool grew
    // and not just the total.
    std::vector<int> AmountsOfFrames(int frames) {
        std::vector<int> amounts;
        for (int i = 0; i < frames; ++i) {
            Step(1, Frame);
            amounts.push_back(Amount());
        }
        return amounts;
    }

    // Amount and Shown use objects that MakePool creates, so they may be called only after it.
    int Amount() const { return pool->PlayerMana()->CurrentMana(); }
    std::string Shown() const { return counter->Get<ui::Text>()->VisibleText(); }

    engine::Ref<ManaService> pool;
    engine::Ref<engine::SceneObject> counter;
};

TEST_F(Mana, GrowsAFrameAfterEachDelayUpToTheMaximum) {
    MakePool(false, 2 * Frame);
    // With a delay of two frames, growth lands on the third frame and then on the sixth, because
    // each delay is followed by one more frame.
    EXPECT_THAT(AmountsOfFrames(6), ElementsAre(0, 0, 3, 3, 3, 6));
    EXPECT_EQ(Shown(), "6");
    EXPECT_FLOAT_EQ(counter->Get<ui::Image>()->Fill(), 0.6f);

    pool->ForceSetMana(0);
    // The 0.5 halves the delay to one frame, so growth now comes every second frame. Each step is
    // 3 plus the extra 1, and the last goes from 8 to 10 because the maximum cuts it short.
    pool->DecreaseManaRegenTime(0.5f);
    pool->AddManaAdditionalGrowPerTurn(1);
    EXPECT_THAT(AmountsOfFrames(6), ElementsAre(0, 4, 4, 8, 8, 10));
}

TEST_F(Mana, OnlyAnIncreaseStopsAtTheMaximum) {
    MakePool(true, 100);
    // The pool starts full at 10, so the increase of 5 is lost.
    pool->ForceIncreaseMana(5);
    EXPECT_EQ(Shown(), "10");
    // Setting an amount goes past the maximum, and lowering the maximum to 4 does not trim the 15
    // already there. Spending then counts down from 15.
    pool->ForceSetMana(15);
    pool->SetMaxMana(4);
    EXPECT_EQ(Shown(), "15");
    pool->PlayerMana()->UseMana(2);
    EXPECT_EQ(Shown(), "13");
}

TEST_F(Mana, InfiniteManaGivesBackWhatIsSpent) {
    MakePool(true, 100);
    pool->SetDebugInfiniteMana(true);
    // The 7 spent come straight back while the mode is on. After it is switched off the same call
    // leaves 3.
    pool->PlayerMana()->UseMana(7);
    EXPECT_EQ(Amount(), 10);
    pool->SetDebugInfiniteMana(false);
    pool->PlayerMana()->UseMana(7);
    EXPECT_EQ(Amount(), 3);
}

TEST_F(Mana, StepsGrowWithEveryWholeTurn) {
    StepsManaProcessorConfig config;
    config.manaGrowStep = 2;
    config.turnIncrement = 3;
    const auto steps = std::make_shared<StepsManaProcessor>(config);
    steps->SetAdditionalGrow(10);
    std::vector<int> growths;
    steps->OnGrow.Subscribe(steps.get(), [&](int count) { growths.push_back(count); });
    // Two calls make one whole turn, so the amount rises on every second call: 2 plus the extra 10
    // gives 12 twice, then the increment of 3 gives 15 twice. The next step would be 18.
    for (int i = 0; i < 4; ++i) {
        steps->Process();
    }
    EXPECT_THAT(growths, ElementsAre(12, 12, 15, 15));
    EXPECT_EQ(steps->GetNextStepGrowth(), 18);
    EXPECT_EQ(steps->GetManaAccumulation(4), 15);
}

TEST_F(Mana, TempoPaysForTheTimeOfATurnAndShowsIt) {
    AddFile("templates/Mark.json",
            R"({"name": "Mark", "rect": {"anchor": "left", "position": [0, 9]}, "ui::Text": {}})");
    // End takes everything but its name from Mark, so the name alone shows which template a stage
    // was built from.
    AddFile("templates/End.json", R"({"name": "End", "template": "templates/Mark.json"})");
    const auto view = Spawn<ManaTempoBonusView>(
        R"({"active": false, "rect": {"size": [400, 50]}, "ui::Slider": {}, "ui::Text": {},
        "bonuses::ManaTempoBonusView": {"timerText": ".", "slider": ".", "stageImage": "templates/Mark.json", "endStageImage": "templates/End.json"}})");
    TempoManaProcessorConfig config;
    config.manaGrowStep = 100;
    config.manaTimeDelay = 1;
    config.turnIncrement = 10;
    // Each pair is a time in seconds and the bonus for reaching it. The last time, 4, is also the
    // full length of the slider.
    config.tempoBonuses = {{1, 3}, {2, 5}, {4, 8}};
    const auto tempo = std::make_shared<TempoManaProcessor>(config, view);
    std::vector<int> growths;
    tempo->OnGrow.Subscribe(tempo.get(), [&](int count) { growths.push_back(count); });

    tempo->Process();
    // Forty frames of 0.0625 seconds are 2.5 seconds, past the stage at 2 but short of the one at
    // 4. The second growth is therefore 100 plus the increment of 10 and the bonus of 5.
    for (int i = 0; i < 40; ++i) {
        Step(1, Frame);
        tempo->Update();
    }
    tempo->Process();
    tempo->Process();

    EXPECT_THAT(growths, ElementsAre(100, 115, 120));
    // The view counts whole seconds: 2 of the 4 put the slider at 0.5. The two Process calls after
    // the last Update leave that display standing.
    EXPECT_EQ(view->Owner().Get<ui::Text>()->VisibleText(), "00:02");
    EXPECT_FLOAT_EQ(view->Owner().Get<ui::Slider>()->Value(), 0.5f);
    std::vector<std::string> marks;
    for (const auto& mark : view->Owner().Children()) {
        const engine::Vec2 at = mark->GetRect().AnchoredPosition();
        marks.push_back(
            fmt::format("{} {} at {} {}", mark->Name(), mark->Get<ui::Text>()->VisibleText(), at.x, at.y));
    }
    // Marks are placed by their share of the 400 wide bar: 1 of 4 seconds is at 100, 2 at 200 and
    // 4 at 400. The one at 0 carries the turn increment, and the template's height of 9 is kept.
    EXPECT_THAT(marks, ElementsAre("Mark 10 at 0 9", "Mark 3 at 100 9", "Mark 5 at 200 9", "End 8 at 400 9"));
}

TEST_F(Mana, AHealthCounterShowsItsShareOfTheMaximumAndThePoints) {
    const auto counter = Spawn<HealthCounterUI>(
        R"({"rect": {}, "ui::Image": {}, "ui::Text": {}, "bonuses::HealthCounterUI": {"fillImage": ".", "textField": "."}})");
    struct Case {
        int health, maxHealth;
        float fill;
        std::string text;
    };
    // The fill stays between 0 and 1 on both sides. The text raises negative health to 0 but keeps
    // health above the maximum, as in 6 / 4. A maximum of 0 has to give an empty bar rather than a
    // division by zero.
    for (const auto& [health, maxHealth, fill, text] : std::vector<Case>{{3, 3, 1, "3 / 3"},
                                                                         {1, 4, 0.25f, "1 / 4"},
                                                                         {0, 4, 0, "0 / 4"},
                                                                         {-2, 4, 0, "0 / 4"},
                                                                         {6, 4, 1, "6 / 4"},
                                                                         {2, 0, 0, "2 / 0"}}) {
        counter->UpdateHealth(health, maxHealth);
        EXPECT_FLOAT_EQ(counter->Owner().Get<ui::Image>()->Fill(), fill) << health << " of " << maxHealth;
        EXPECT_EQ(counter->Owner().Get<ui::Text>()->VisibleText(), text);
    }
}

TEST_F(Mana, AManaBarIsLitOnlyWhileItsOwnSideMoves) {
    const auto bar = Spawn<ManaCounterUI>(R"({"rect": {}, "ui::Image": {}, "ui::Text": {},
        "bonuses::ManaCounterUI": {"fillImage": ".", "countText": ".", "team": "Black", "disabledSwitchers": ["."]},
        "common::SceneObjectSwitcher": {"sceneObject1": "Lit", "sceneObject2": "Greyed"},
        "children": [{"name": "Lit"}, {"name": "Greyed"}]})");
    // Also checks on each call that exactly one of the two objects is active, so a switcher that
    // shows both or neither fails here.
    const auto isLit = [&] {
        const bool lit = bar->Owner().Find("Lit")->IsActiveSelf();
        EXPECT_NE(lit, bar->Owner().Find("Greyed")->IsActiveSelf());
        return lit;
    };
    // Starting with the other side and returning to it at the end covers both directions of the
    // switch.
    bar->SetTeamTurnView(boot::FigureTeam::White);
    EXPECT_FALSE(isLit());
    bar->SetTeamTurnView(boot::FigureTeam::Black);
    EXPECT_TRUE(isLit());
    bar->SetTeamTurnView(boot::FigureTeam::White);
    EXPECT_FALSE(isLit());
}

}  // namespace
