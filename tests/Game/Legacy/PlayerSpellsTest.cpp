/*
 * Plays spells through the cards of the player's hand with simulated presses, slides and lifts,
 * then checks damage, mana, selection and the views still out. A test may first edit the spell's
 * row, which is shared by reference, then select a card, press at a point and let time run.
 * Selection ties the steps together, because a press acts through the card selected at that
 * moment. Several tests take the loss of selection as the sign that a cast is complete. One test
 * drives the state machine by itself, with states that count their entries and exits.
 */
#include "Drive/Sight.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/Effects/StunEnemyEffect.h"
#include "Game/Battlefield/GameUnits/Movement/PushingObject.h"
#include "Game/Legacy/Spells/SpellsUI/SpellsUIViewsContainer.h"
#include "Game/Legacy/Spells/Variations/SpellStateMachine.h"
#include "Support/GamePrototypeTest.h"

namespace {

using enum boot::SpellId;

class PlayerSpells : public support::PrototypeTest {
protected:
    // An effect that has ended may still be in the container, so it is not counted as a stun.
    static bool IsStunned(EnemyRef enemy) {
        return std::ranges::any_of(
            enemy->Owner().Get<battlefield::EffectsContainer>()->Effects(), [](const auto& effect) {
                return dynamic_cast<battlefield::StunEnemyEffect*>(effect.get()) && !effect->IsEnded();
            });
    }

    // Presses at the first point, slides through all of them, the first included, and lets go at
    // the last. The path must not be empty.
    void Throw(std::initializer_list<engine::Vec3> path) {
        Press(*path.begin());
        for (const engine::Vec3& point : path) {
            Slide(point);
        }
        Lift();
    }
};

TEST_F(PlayerSpells, OnlyTheSelectedCardCastsAndPays) {
    const auto dummy = Dummy({0, 0, 8});
    Press({0, 0, 8});
    Select(Thunderbolt);
    Select(Fireball);
    EXPECT_FALSE(IsSelected(Thunderbolt));
    // Fireball is cast by a drag and a release, so a press without a lift neither casts nor pays.
    // Thunderbolt, which casts on a press, is no longer selected.
    Press({0, 0, 8});
    Wait(1);
    EXPECT_EQ(DamageTaken(dummy), 0);
    EXPECT_EQ(Mana(), FullMana);
}

TEST_F(PlayerSpells, AHintStaysUpUntilAnotherCardIsSelected) {
    const auto throwHintShows = [&] {
        // Gives the hint half a second to appear or go before the screen is read.
        Wait(0.5);
        return drive::Sees("Drag and let go");
    };
    Select(Fireball);
    EXPECT_TRUE(throwHintShows());
    Card(Fireball)->Deselect();
    EXPECT_TRUE(throwHintShows());

    Select(Fireball);
    Select(Wind);
    EXPECT_FALSE(throwHintShows());
}

TEST_F(PlayerSpells, AStateMachineIgnoresTheKindLastAskedForEvenAfterAStop) {
    // The states are told apart by their typeid, so each kind needs a type of its own. The
    // counters sit in a common base.
    struct Counted : legacy::SpellState {
        void Enter() override { ++entered; }
        void Exit() override { ++exited; }
        int entered = 0;
        int exited = 0;
    };
    struct IdleState final : Counted {};
    struct DragState final : Counted {};
    const legacy::SpellStateKind Idle = typeid(IdleState);
    const legacy::SpellStateKind Drag = typeid(DragState);
    const auto idle = std::make_shared<IdleState>();
    const auto drag = std::make_shared<DragState>();
    // A second state of a kind is left out.
    const auto machine = std::make_shared<legacy::SpellStateMachine>(
        std::vector<std::shared_ptr<legacy::SpellState>>{idle, drag, std::make_shared<IdleState>()},
        engine::Ref(&The<legacy::PlayerDeck>()));
    machine->StartMachine();
    machine->ChangeState(Idle);
    machine->ChangeState(Idle);
    machine->StopAndClearMachine();
    machine->StartMachine();
    machine->ChangeState(Idle);
    // The second request is ignored, the stop causes the one exit, and the request after the
    // restart is ignored too because the kind is still remembered.
    EXPECT_EQ(std::pair(idle->entered, idle->exited), std::pair(1, 1));

    machine->ChangeState(Drag);
    machine->ChangeState(Idle);
    EXPECT_EQ(std::pair(idle->entered, drag->exited), std::pair(2, 1));
    machine->StopAndClearMachine();

    // A kind that the machine lacks fails only after the current state has been left.
    const auto alone = std::make_shared<legacy::SpellStateMachine>(
        std::vector<std::shared_ptr<legacy::SpellState>>{idle}, engine::Ref(&The<legacy::PlayerDeck>()));
    alone->StartMachine();
    alone->ChangeState(Idle);
    EXPECT_ANY_THROW(alone->ChangeState(Drag));
    EXPECT_EQ(std::pair(idle->entered, idle->exited), std::pair(3, 3));
    // Drag was remembered by the call that failed, so asking again does nothing and does not
    // throw. Idle is not entered again either.
    alone->ChangeState(Drag);
    EXPECT_EQ(idle->entered, 3);
    alone->StopAndClearMachine();
}

TEST_F(PlayerSpells, ThunderboltStrikesItsRadiusAndIsArmedAgainAfterItsCooldown) {
    auto& row = Row<casting::ThunderboltProgression>(Thunderbolt);
    // Without the random part the damage equals the row's value and can be compared exactly.
    row.randomDamageModificatorFromTo = {0, 0};
    row.stunChance = 99;
    const auto near = Dummy({0, 0, 8});
    // One unit beyond the radius, measured from the strike at z 8.
    const auto far = Dummy({0, 0, 9 + row.damageRadius});

    Select(Thunderbolt);
    Press({0, 0, 8});
    // This press falls within the cooldown, so damage and mana are counted once below.
    Press({0, 0, 8});
    Wait(row.cooldownTime / 2);
    EXPECT_EQ(DamageTaken(near), row.damage);
    EXPECT_TRUE(IsStunned(near));
    EXPECT_EQ(Mana(), FullMana - row.manaCost);

    Wait(row.cooldownTime);
    Press({0, 0, 8});
    Wait(2);
    EXPECT_EQ(DamageTaken(near), 2 * row.damage);
    EXPECT_EQ(DamageTaken(far), 0);
    EXPECT_EQ(ViewsOut(), 0);
}

TEST_F(PlayerSpells, ACardNeedsItsManaAndAnEmptyPoolIsNeverEnough) {
    const struct {
        int mana, cost;
        bool isReady;
    } cases[] = {{0, 0, false}, {5, 0, true}, {3, 5, false}, {5, 5, true}, {5, -1, false}};
    for (const auto& [mana, cost, isReady] : cases) {
        Row(Wind).manaCost = cost;
        The<bonuses::ManaService>().ForceSetMana(mana);
        EXPECT_EQ(Card(Wind)->SpellReady(), isReady) << mana << " for " << cost;
        EXPECT_EQ(Card(Wind)->Owner().Get<ui::Toggle>()->IsInteractable(), isReady);
    }
    // The last case leaves 5 in the pool. Asking for 6 throws and takes nothing.
    EXPECT_THROW(The<bonuses::ManaService>().PlayerMana()->UseMana(6), engine::InvalidOperationError);
    EXPECT_EQ(Mana(), 5);
}

TEST_F(PlayerSpells, IceBlockCrushesStunsAndRenewsItsColdUntilItMelts) {
    const auto& row = Row<casting::IceBlockProgression>(IceBlock);
    const auto dummy = Dummy({1.3f, 0, 8});
    Select(IceBlock);
    Press({0, 0, 8});
    ASSERT_TRUE(StepUntil([&] { return IsStunned(dummy); }, 2));
    const int afterFall = DamageTaken(dummy);
    // Strictly more than the fall's own damage, so the cold has already begun to hurt by the time
    // the stun is seen.
    EXPECT_GT(afterFall, row.fallDamage);

    ASSERT_TRUE(StepUntil([&] { return !IsSelected(IceBlock); }));
    // Compares what was dealt after the fall with the row's damage times the number of cooldowns
    // that fit into the duration.
    EXPECT_GT(DamageTaken(dummy) - afterFall, row.damage * row.effectsDuration / row.damageCooldown);
    Wait(row.effectsDuration + 1);
    const int total = DamageTaken(dummy);
    Wait(2);
    EXPECT_EQ(DamageTaken(dummy), total);
    // Counts the effects still taken from their provider together with the views, so both must be
    // back.
    EXPECT_EQ(ViewsOut() + Context().EffectProvider()->TakenCount(), 0);
}

TEST_F(PlayerSpells, AShortFireballDragIsCancelledAndSoIsOneWhoseCardIsPutDown) {
    Select(Fireball);
    // The drag goes 3 units out but ends 0.29 from where it began. The distance between its two
    // ends decides, and the 0.31 thrown further down is enough.
    Throw({{0, 0, 2}, {0, 0, 5}, {0.29f, 0, 2}});
    EXPECT_EQ(ViewsOut(), 0);

    Press({0, 0, 2});
    Slide({0, 0, 5});
    // The card is put down between the press and the lift, so the lift has nothing to throw
    // although the drag was long enough.
    Card(Fireball)->Deselect();
    Lift();
    EXPECT_EQ(ViewsOut(), 0);
    EXPECT_EQ(Mana(), FullMana);

    Select(Fireball);
    Throw({{0, 0, 2}, {0.31f, 0, 2}});
    EXPECT_EQ(Mana(), FullMana - Row(Fireball).manaCost);
}

TEST_F(PlayerSpells, AFireballFliesAsItsDragEndedAndBurstsOnce) {
    const auto ahead = Dummy({3, 0, 12});
    Select(Fireball);
    // The drag first runs sideways and then straight ahead. Hitting the dummy at x 3 shows that
    // the last stretch sets the direction, and not the line from the first point to the last.
    Throw({{-3, 0, 2}, {3, 0, 2}, {3, 0, 3}, {3, 0, 4}, {3, 0, 5}, {3, 0, 6}});
    Wait(8);
    EXPECT_EQ(DamageTaken(ahead), Row(Fireball).damage);
    EXPECT_EQ(ViewsOut(), 0);

    // The same view, thrown at nothing, outlives the first flight's timer and ends by its own.
    Throw({{0, 0, 2}, {-1, 0, 2}});
    Wait(6);
    EXPECT_EQ(ViewsOut(), 1);
    Wait(6);
    EXPECT_EQ(ViewsOut(), 0);
}

TEST_F(PlayerSpells, WindBlowsOnlyUnderTheFingerAndStunsThoseItLetsGo) {
    const auto dummy = Dummy({0, 0, 6});
    Select(Wind);
    Press({0, 0, 4});
    Wait(Row<casting::WindProgression>(Wind).damageCooldown * 1.5f);
    EXPECT_GT(dummy->GetTransform().Position().z, 6.5f);
    // One and a half cooldowns hold two hits, the first at the start of the gust and the second
    // after one cooldown.
    EXPECT_EQ(DamageTaken(dummy), 2 * Row(Wind).damage);

    Lift();
    EXPECT_TRUE(IsStunned(dummy));
    // Lifting ends the damage but not the cast: the card stays selected, and the next press goes
    // on until the cast is complete. Both presses together cost the mana once.
    Wait(10);
    EXPECT_EQ(DamageTaken(dummy), 2 * Row(Wind).damage);
    EXPECT_TRUE(IsSelected(Wind));

    Press({0, 0, 4});
    EXPECT_TRUE(StepUntil([&] { return !IsSelected(Wind); }));
    EXPECT_EQ(Mana(), FullMana - Row(Wind).manaCost);
    Wait(2);
    EXPECT_EQ(ViewsOut(), 0);
    EXPECT_FALSE(dummy->Owner().Get<battlefield::PhysicsAgentPushingObject>()->IsPushing());
}

TEST_F(PlayerSpells, AWindLeftArmedAfterItsGustBlowsAfreshFromTheNextPress) {
    auto& row = Row<casting::WindProgression>(Wind);
    // With no cooldown and with multicast on, the card is still selected when its gust is over.
    row.cooldownTime = 0;
    Card(Wind)->SpellConfig()->multicastEnabled = true;
    const auto dummy = Dummy({0, 0, 6});
    Select(Wind);
    Press({0, 0, 4});
    // The finger stays down past the end of the gust, so the dummy standing still below shows that
    // a held press alone does not blow.
    Wait(row.lifeTime + 1);
    ASSERT_TRUE(IsSelected(Wind));
    const float before = dummy->GetTransform().Position().z;
    Wait(1);
    EXPECT_EQ(dummy->GetTransform().Position().z, before);

    // The machine is still in the drag state of the first gust; the next press starts a whole second one.
    Lift();
    Press({0, 0, 4});
    Wait(row.damageCooldown * 1.5f);
    EXPECT_GT(dummy->GetTransform().Position().z, before);
    EXPECT_EQ(ViewsOut(), 1);
}

TEST_F(PlayerSpells, ADeckDestroyedInTheMiddleOfAGustLetsItsVictimsGo) {
    const auto dummy = Dummy({0, 0, 6});
    Select(Wind);
    Press({0, 0, 4});
    ASSERT_TRUE(StepUntil([&] { return DamageTaken(dummy) > 0; }));
    // Destroys the deck's scene object during the gust. The step after it lets the destruction
    // take effect before the damage is noted.
    scene->Destroy();
    Step();
    const int damage = DamageTaken(dummy);
    Wait(2);
    EXPECT_EQ(DamageTaken(dummy), damage);
    EXPECT_FALSE(dummy->Owner().Get<battlefield::PhysicsAgentPushingObject>()->IsPushing());
}

// Ends right after the first damage, with the gust still blowing, so the point of the test is that
// the fixture can be torn down in this state.
TEST_F(PlayerSpells, TheGameMayEndInTheMiddleOfAGust) {
    const auto dummy = Dummy({0, 0, 6});
    Select(Wind);
    Press({0, 0, 4});
    EXPECT_TRUE(StepUntil([&] { return DamageTaken(dummy) > 0; }));
}

TEST_F(PlayerSpells, KatanaCutsOnceForEachEntryUntilItsDistanceIsSpent) {
    auto& row = Row<casting::KatanaProgression>(Katana);
    // Dividing by the speed gives the blade a path of 20 units whatever the row's speed is.
    row.lifeTime = 20 / row.moveSpeed;
    const auto dummy = Dummy({0, 0, 8});
    Select(Katana);
    Press({0, 0, 4});
    for (const float z : {8.f, 12.f, 4.f}) {
        Slide({0, 0, z});
        Wait(1);
    }
    // The way from 4 over 8 to 12 enters the dummy once and the way back to 4 enters it again.
    // That is 4 + 4 + 8 = 16 units, so 4 are left.
    EXPECT_EQ(DamageTaken(dummy), 2 * row.damage);
    EXPECT_TRUE(IsSelected(Katana));

    // Another 8 units would make 24, more than the 20 allowed, so the blade is used up on the way.
    Slide({0, 0, -4});
    Wait(2);
    EXPECT_FALSE(IsSelected(Katana));
    EXPECT_EQ(ViewsOut(), 0);
}

TEST_F(PlayerSpells, ACastWithoutAViewCompletes) {
    for (const boot::SpellId spell : {Thunderbolt, Wind, Katana}) {
        // Without a view the cast must still finish: the card is released and one error is logged
        // for each spell. Multicast is off so that the card does not stay selected.
        Card(spell)->SpellConfig()->views.clear();
        Card(spell)->SpellConfig()->multicastEnabled = false;
        Select(spell);
        Press({0, 0, 4});
        Lift();
        Step();
        EXPECT_FALSE(IsSelected(spell));
        EXPECT_EQ(TakeErrors("No view template"), 1);
    }
}

TEST_F(PlayerSpells, ASecondHandReplacesTheFirst) {
    Select(Thunderbolt);
    The<legacy::PlayerDeck>().Initialize({{.Level = 1, .SpellId = Beam}, {.Level = 1, .SpellId = Wind}});
    Step();
    // Of the two spells given, Beam is left out of the hand, and the single card below is Wind's.
    EXPECT_THAT(The<legacy::PlayerDeck>().GetPlayerSpells(), testing::ElementsAre(Wind));
    EXPECT_EQ(scene->GetAllInChildren<legacy::SpellCardViewBase>().size(), 1);
    Press({0, 0, 8});
    // Thunderbolt was selected before the change, so a press that still reached its card would put
    // a view out.
    EXPECT_EQ(ViewsOut(), 0);
    EXPECT_THROW(The<legacy::SpellsUIViewsContainer>().AddSpell({}, {}, {}), engine::NotImplementedError);
}

}  // namespace
