/*
 * Launches single tutorial steps about mana, cards and casting on a battlefield prototype, with no
 * scenario around them. Launch builds an action, counts its completion in the fixture and starts
 * it, so a test can tell a step that waits from one that has finished or been skipped. The last
 * test opens the game instead and learns from the mana spent which touches get through the scene
 * pointer.
 */
#include "Engine/Scene/Template.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Widget.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Tutorial/HardPointer/SceneHardPointer.h"
#include "Game/Tutorial/HardPointer/UIHardPointer.h"
#include "Game/Tutorial/Scenario/Actions/DeckActions.h"
#include "Support/GamePrototypeTest.h"
#include "Support/GameTest.h"

namespace {

using namespace tutorial;
using enum boot::SpellId;

class DeckActions : public support::PrototypeTest {
protected:
    // Subscribes before launching, because a step can complete inside the launch, as the mana step
    // does, and a later subscription would miss it. The links are passed on as lvalues, so nothing
    // of the caller's is moved from.
    template <class Action, class... Links>
    std::shared_ptr<Action> Launch(const typename Action::Config& config, Links&&... links) {
        const auto action = std::make_shared<Action>(config, 0, links...);
        action->OnComplete.Subscribe(action.get(), [this] { ++completions; });
        action->Launch();
        return action;
    }

    // Adds up over the whole test, so each expectation includes the steps launched earlier.
    int completions = 0;
};

TEST_F(DeckActions, TheManaStepSetsOrAddsAndRefreshesTheCards) {
    const auto config = std::make_shared<ManaActionConfig>();
    config->setAsTotalMana = true;
    Launch<ManaAction>(*config, The<bonuses::ManaService>(), The<legacy::PlayerDeck>());
    EXPECT_FALSE(Card(Fireball)->SpellReady());

    config->setAsTotalMana = false;
    config->manaCount = 7;
    for (int times = 0; times < 2; ++times) {
        Launch<ManaAction>(*config, The<bonuses::ManaService>(), The<legacy::PlayerDeck>());
    }
    // Two additions of 7 make 14, so the first launch must have set the mana to 0.
    EXPECT_EQ(Mana(), 14);
    EXPECT_TRUE(Card(Fireball)->SpellReady());
    EXPECT_EQ(completions, 3);
}

TEST_F(DeckActions, TheCardPointerWaitsForItsCardAndSkipsAMissingOne) {
    const auto pointer = Spawn<UIHardPointer>(R"({"template": "templates/tutorial/Pointer.json"})");
    const auto config = std::make_shared<CardHardPointerActionConfig>();
    config->spellId = Wind;
    const auto action = Launch<CardHardPointerAction>(*config, pointer, The<legacy::PlayerDeck>());
    // Choosing another card neither completes the step nor takes the pointer off Wind.
    Select(Katana);
    EXPECT_EQ(pointer->Target().Get(), &Card(Wind)->GetRect());
    EXPECT_EQ(completions, 0);

    // Wind is chosen twice here, but the step may complete just once.
    for (const boot::SpellId spell : {Wind, Katana, Wind}) {
        Select(spell);
    }
    EXPECT_FALSE(pointer->Target());
    EXPECT_EQ(completions, 1);

    // With no card to point at, the step completes inside its launch and the count goes from 1 to
    // 2.
    config->spellId = Beam;
    Launch<CardHardPointerAction>(*config, pointer, The<legacy::PlayerDeck>());
    EXPECT_EQ(TakeErrors("Card view is null: Beam"), 1);
    EXPECT_EQ(completions, 2);
}

TEST_F(DeckActions, TheCastPointerWaitsForACompleteCastAndSkipsAMissingEnemy) {
    const auto pointer = Spawn<SceneHardPointer>(R"({"template": "templates/tutorial/ScenePointer.json"})");
    const auto config = std::make_shared<SpellCastHardPointerActionConfig>();
    config->unitTag = "Mark";
    Launch<SpellCastHardPointerAction>(*config, pointer, Holder());
    EXPECT_EQ(TakeErrors("No enemies with tag: Mark. Skip action."), 1);
    EXPECT_EQ(completions, 1);

    Holder().Spawn(DummyVariant, engine::Vec3(0, 0, 8), "Mark");
    const auto action = Launch<SpellCastHardPointerAction>(*config, pointer, Holder());
    // Added by hand, since the fixture's Launch does no more than subscribe to the completion and
    // start the step.
    The<legacy::SpellsHolder>().AddListener(action);
    Select(Thunderbolt);
    Press({0, 0, 8});
    Step();
    // One step after the press the cast is not complete yet, so the pointer must still be up.
    EXPECT_TRUE(pointer->Owner().Get<ui::Container>()->IsShown());
    EXPECT_TRUE(StepUntil([&] { return completions == 2; }));
    EXPECT_FALSE(pointer->Owner().Get<ui::Container>()->IsShown());
}

using ScenePointer = support::GameTest;

TEST_F(ScenePointer, LetsATouchThroughOnItsEnemyAndNowhereElse) {
    Open("Prototype");
    Wait(3);
    TapText("Thunderbolt");
    const auto pointer =
        engine::Template<SceneHardPointer>("templates/tutorial/ScenePointer.json").Instantiate();
    const auto mana = engine::FindInScene<bonuses::ManaService>()->PlayerMana();
    const auto holder = engine::FindInScene<battlefield::EnemyHolder>();

    // The orc, far to the side, serves the first picture; the touches below use the skeleton's
    // hole.
    pointer->Focus(holder->Spawn(battlefield::EnemyVariant::Orc, engine::Vec3(3.8f, 0, 8), "")->Owner(), 0, 0,
                   true);
    Wait(1);
    Shot("scene-pointer-edge.png");
    pointer->Focus(holder->Spawn(battlefield::EnemyVariant::Skeleton, engine::Vec3(-1, 0, 8), "")->Owner(), 0,
                   320, true);
    Wait(1);
    Shot("scene-pointer.png");

    const engine::Vec2 hole =
        drive::FlipY(ui::ScreenRect(pointer->Owner().Find("Area/Spot")->GetRect()).Center());
    // The hole was asked for at 320, so it reaches 160 from its centre and a touch 200 away lands
    // outside. A blocked touch casts nothing, so the mana may stay or grow but not fall.
    const int before = mana->CurrentMana();
    Tap(hole + engine::Vec2(0, 200));
    EXPECT_GE(mana->CurrentMana(), before);
    Tap(hole);
    EXPECT_LT(mana->CurrentMana(), before);
}

}  // namespace
