// The spells that stay on the field: what they do as enemies come, go and die, and what they leave behind.
#include "Engine/Core/Time.h"
#include "Game/Battlefield/GameUnits/Modifiers/FloatParameterController.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Modules/ModuleType.h"
#include "Game/Casting/AutoTower/Spells/IceBlock/IceBlockView.h"
#include "Game/Casting/AutoTower/Spells/Katana/KatanaSpellView.h"
#include "Game/Casting/AutoTower/Spells/Wind/WindSpellAffectedContainer.h"
#include "Game/Casting/AutoTower/Spells/Wind/WindSpellView.h"
#include "Game/Casting/SpellRangeTest.h"

namespace {

using namespace casting;
using boot::SpellId;
using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

class FieldSpells : public support::SpellRangeTest {
protected:
    // Arms the tower and hands back the live parameters of its spell, so what a test writes there
    // is in force for the next Cast. The cast to a reference throws std::bad_cast when the spell
    // keeps parameters of another type.
    template <class Params>
    Params& ArmWith(SpellId spell) {
        Arm(spell);
        return dynamic_cast<Params&>(tower->Spell().GetParams());
    }

    /// A harmless block on a dummy that is gone at once.
    void DropIceAt(Vec3 position, float lifeDuration) {
        auto& ice = ArmWith<IceBlockParams>(SpellId::IceBlock);
        ice.damage = ice.fallDamage = 1;
        ice.damageRadius = 2;
        ice.damageCooldown = 0.2f;
        ice.slowPercent01 = 0.5f;
        ice.lifeDuration = lifeDuration;
        // The bait gives the cast its aim, then dies at once, so the block comes down at the
        // position with no dummy left to take part in the test.
        const EnemyRef bait = Dummy(position);
        Cast();
        Kill(bait);
        // Waits out the fall and a tenth more, so callers start with a block that already stands.
        Wait(engine::FindInScene<IceBlockView>()->StoneFallDuration() + 0.1f);
    }

    // A share of 1 is full speed and 0.5 is the slowdown set in DropIceAt. Both are exact in a
    // float, which is why the tests may compare them with ==.
    static float SpeedShare(EnemyRef enemy) { return enemy->SpeedModifiersController()->GetModificator(); }
};

TEST_F(FieldSpells, ACrowdGetsRoundTheIceBlockWhileItStands) {
    const Vec3 block{0, 0, 6};
    DropIceAt(block, 60);
    std::vector<EnemyRef> crowd;
    // Three columns at x -0.7, 0 and 0.7 and seven rows from z 9 to 13.2. The division i / 3 must
    // stay an integer one: i = 20 gives row 6, so z = 9 + 6 * 0.7.
    for (int i = 0; i < 21; ++i) {
        crowd.push_back(
            Fighter({static_cast<float>(i % 3 - 1) * 0.7f, 0, 9 + static_cast<float>(i / 3) * 0.7f}));
    }

    float nearest = 100;
    // Also records the closest approach to the block. It must run for each enemy on each step, so
    // the check below counts instead of using all_of, which would stop at the first straggler and
    // miss the distances of the rest.
    const auto hasPassed = [&](EnemyRef enemy) {
        nearest = std::min(nearest, glm::distance(enemy->GetPosition(), block));
        return enemy->GetPosition().z < block.z - 1;
    };
    EXPECT_TRUE(StepUntil([&] { return std::ranges::count_if(crowd, hasPassed) == std::ssize(crowd); }, 20));
    EXPECT_GT(nearest, 0.8f);
}

TEST_F(FieldSpells, TheColdEndsOnLeavingTheZoneAndWithTheBlock) {
    DropIceAt({0, 0, 8}, 8);
    const EnemyRef passer = Fighter({1.5f, 0, 11});
    // The slowdown has to be seen first. The share starts at 1, so without this wait the next one
    // would succeed before the passer reached the cold.
    ASSERT_TRUE(StepUntil([&] { return SpeedShare(passer) == 0.5f; }));
    ASSERT_TRUE(StepUntil([&] { return SpeedShare(passer) == 1; }));
    // At x 1.5 a circle of radius 2 ends sqrt(4 - 2.25) = 1.32 before the centre, at about z 6.68.
    // The accepted range runs from 5.3 to 6.7.
    EXPECT_NEAR(passer->GetPosition().z, 6, 0.7f);
    const int onLeaving = DamageTaken(passer);
    // The fall and a tick of cold cost 1 each, so a loss above 1 means that the zone struck more
    // than once.
    EXPECT_GT(onLeaving, 1);

    // Stands 1.5 from the centre, inside the radius of 2, and stays there until the block is gone.
    // So its speed comes back through the end of the block and not through leaving.
    const support::Ordeal& latecomer = Stand({-1.5f, 8});
    WaitUntilCalm();
    const size_t ticks = latecomer.losses.size();
    // One second is five damage cooldowns of 0.2, enough for a zone that outlived its block to
    // show up as new losses.
    Wait(1);
    EXPECT_EQ(latecomer.slowest, 0.5f);
    EXPECT_EQ(SpeedShare(latecomer.enemy), 1);
    EXPECT_EQ(latecomer.losses.size(), ticks);
    EXPECT_EQ(DamageTaken(passer), onLeaving);
}

TEST_F(FieldSpells, TheFrostThatACorpseRefusesGoesBackToItsPool) {
    DropIceAt({0, 0, 8}, 1);
    const EnemyRef corpse = Dummy({1.5f, 0, 8});
    Kill(corpse);
    // With its collider on, the corpse can still be touched by the zone, which is the case this
    // test needs. No expectation follows: the outcome rests on WaitUntilCalm.
    corpse->Owner().Get<engine::Collider>()->SetEnabled(true);
    WaitUntilCalm();
}

TEST_F(FieldSpells, AnIceBlockWithoutAViewWithdrawsItsPredictedDamage) {
    Arm(SpellId::IceBlock);
    tower->Spell().Config()->views.clear();
    Stand({0, 8});
    Cast();
    WaitUntilCalm();
    // A single cast without a view is expected to leave two errors that mention it.
    EXPECT_EQ(TakeErrors("view"), 2);
}

TEST_F(FieldSpells, AFirstHitThatKillsLeavesNothingBehindForTheNextCast) {
    for (const SpellId spell :
         {SpellId::IceBlock, SpellId::Beam, SpellId::SpikyLog, SpellId::Katana, SpellId::Wind}) {
        SCOPED_TRACE(engine::EnumName(spell));
        Arm(spell);
        // The second round casts the same armed spell again, so leftovers of the first, whose
        // target died with 1 point of health, would spoil it.
        for (int cast = 0; cast < 2; ++cast) {
            const EnemyRef weakling = Dummy({0, 0, 4}, 1);
            Cast();
            EXPECT_TRUE(StepUntil([&] { return !weakling->IsAlive(); }));
            WaitUntilCalm();
        }
    }
}

TEST_F(FieldSpells, BeamsFireFromEitherSideByTurns) {
    Arm(SpellId::Beam);
    Stand({0, 9});
    std::vector<Vec3> origins;
    for (int cast = 0; cast < 3; ++cast) {
        // The origin is read before the cast, since the side changes from one cast to the next.
        // Which side comes first is left open; the third origin only has to equal the first.
        origins.push_back(dynamic_cast<DirectionSpell&>(tower->Spell()).GetStartPosition());
        Cast();
    }
    const auto level = Context().LevelViewLinks();
    EXPECT_THAT(std::span(origins).first(2),
                testing::UnorderedElementsAre(level->BeamLeftPosition()->Position(),
                                              level->BeamRightPosition()->Position()));
    EXPECT_EQ(origins[2], origins[0]);
}

TEST_F(FieldSpells, TheLogRunsFewerModulesWithEachHitOnAnEnemy) {
    using enum ModuleType;
    // The short cooldown lets the log strike one enemy several times in passing, and the large
    // health below keeps that enemy alive for it.
    ArmWith<SpikyLogParams>(SpellId::SpikyLog).damageCooldown = 0.1f;
    std::vector<std::vector<ModuleType>> denied;
    tower->Spell().OnHit.Subscribe(tower.get(),
                                   [&](const HitInfo& hit) { denied.push_back(hit.LaunchDeniedModules); });
    Stand({0, 1.5f}, 100'000);
    Cast();
    WaitUntilCalm();

    // Stops the test before the lines below would index past the end of the vector.
    ASSERT_GE(denied.size(), 3u);
    EXPECT_THAT(denied[0], IsEmpty());
    EXPECT_THAT(denied[1], ElementsAre(Stun));
    // The list grows with the hits: nothing is denied on the first, Stun on the second, and three
    // more kinds on the third.
    EXPECT_THAT(denied[2], ElementsAre(Stun, Displace, Slowness, Fire));
}

TEST_F(FieldSpells, EveryLookOfTheLogCrushesFliersButRollsUnderThem) {
    Arm(SpellId::SpikyLog);
    // Excluding the dummies' own variant makes them play the fliers here.
    tower->Spell().Config()->excludeEnemies = {DummyVariant};
    const support::Ordeal& beneath = Stand({0, 1}, 100'000);
    const support::Ordeal& ahead = Stand({0, 9});
    for (const SpellVariant variant : engine::EnumValues<SpellVariant>()) {
        tower->State().TowerParams.spellVariant = variant;
        Cast();
        WaitUntilCalm();
    }
    // The loss at z 1 is SecondDamage, once for each of the four looks, while the dummy at z 9
    // loses nothing. The round brackets matter: braces would build a vector of two elements, 4 and
    // SecondDamage.
    EXPECT_EQ(beneath.losses, std::vector(4, SecondDamage));
    EXPECT_THAT(ahead.losses, IsEmpty());
}

TEST_F(FieldSpells, TheKatanaSwervesAsideAndComesBackForALoneEnemy) {
    auto& katana = ArmWith<KatanaSpellParams>(SpellId::Katana);
    katana.speed = 10;
    katana.lifeTime = 2;
    const support::Ordeal& lone = Stand({0, 5});
    Cast();
    const auto blade = engine::FindInScene<KatanaSpellView>();
    // Proves that the blade really went aside, so the second loss below comes from a return and
    // not from a longer stay in the enemy.
    EXPECT_TRUE(StepUntil([&] { return std::abs(blade->GetTransform().Position().x) > 4.5f; }, 1.2f));
    WaitUntilCalm();
    EXPECT_THAT(lone.losses, ElementsAre(SpellDamage, SpellDamage));
}

TEST_F(FieldSpells, AKatanaThatEndedInsideAnEnemyCutsItAgainWhenReused) {
    auto& katana = ArmWith<KatanaSpellParams>(SpellId::Katana);
    // Speed 2 over a life of 1 covers only 2 units, so the flight ends at the enemy. The second
    // cast must not remember that it has already cut him.
    katana.speed = 2;
    katana.lifeTime = 1;
    const support::Ordeal& victim = Stand({0, 3});
    for (int cast = 0; cast < 2; ++cast) {
        Cast();
        WaitUntilCalm();
    }
    EXPECT_THAT(victim.losses, ElementsAre(SpellDamage, SpellDamage));
}

TEST_F(FieldSpells, AKatanaStoppedInFlightWithdrawsItsPredictedDamage) {
    Arm(SpellId::Katana);
    const EnemyRef target = Dummy({0, 0, 10});
    Cast();
    Step();
    // There must be a prediction to withdraw, or the zero at the end would prove nothing.
    ASSERT_EQ(target->DamagePredictor().GetPredictedDamage(), SpellDamage);
    engine::FindInScene<KatanaSpellView>()->StopAllRoutines();
    Step();
    // The next leg is a swerve, which predicts nothing.
    EXPECT_EQ(target->DamagePredictor().GetPredictedDamage(), 0);
}

TEST_F(FieldSpells, TheWindSweepsLeftThenRightAndLetsEnemiesWalkOn) {
    auto& wind = ArmWith<WindSpellParams>(SpellId::Wind);
    wind.damage = 1;
    wind.speed = wind.maxMoveSpeed = 6;
    wind.lifeTime = 2;
    const EnemyRef walker = Fighter({0, 0, 5});
    Cast();
    const auto gust = engine::FindInScene<WindSpellView>();
    const auto level = Context().LevelViewLinks();
    // Each wait begins only after the previous side was reached, so the loop checks the order,
    // left before right, as well as the places.
    for (const auto& side : {level->WindLeftPosition(), level->WindRightPosition()}) {
        EXPECT_TRUE(StepUntil(
            [&] { return std::abs(gust->GetTransform().Position().x - side->Position().x) < 0.2f; }, 1.2f));
    }
    WaitUntilCalm();
    // Damage to the castle shows that the walker outlived the gust and was not held by it.
    EXPECT_TRUE(StepUntil([] { return CastleDamage() > 0; }));
}

TEST_F(FieldSpells, TheWindPushesHarderNearByAndForgetsAUnitThatIsSwitchedOff) {
    auto& wind = ArmWith<WindSpellParams>(SpellId::Wind);
    // Without speed the gust stays at its spawn point, from which the distance below is measured.
    wind.speed = wind.maxMoveSpeed = 0;
    wind.pushZoneDistance = 10;
    wind.distancePerSecond = 4;
    const EnemyRef enemy = Dummy({0, 0, 3});
    Cast();
    Wait(0.1f);
    const float from = enemy->GetPosition().z;
    const float distance = from - Context().LevelViewLinks()->MovingSpellSpawnPoint()->Position().z;
    Step();
    // The push fades in a straight line to nothing at 10 units. At distance 0 it would be 4 units
    // a second, at distance 5 it is 4 * (1 - 0.5) = 2.
    EXPECT_NEAR((enemy->GetPosition().z - from) / engine::Time::Delta(), 4 * (1 - distance / 10), 0.01f);

    enemy->Owner().SetActive(false);
    // No step lies in between: the container has to drop the unit as it is switched off.
    EXPECT_THAT(engine::FindInScene<WindSpellAffectedContainer>()->AffectedObjects(), IsEmpty());
}

TEST_F(FieldSpells, ALargerLogReachesFartherAndShrinksAgainWhenReused) {
    Arm(SpellId::SpikyLog);
    const support::Ordeal& aside = Stand({3, 9});
    // The large log goes first, so the plain one must give up the added size on its next use.
    // Losses add up over both casts, hence the comparison with the value before each.
    for (const float size : {100.f, 0.f}) {
        tower->State().TowerParams.viewSizePercents = size;
        const int before = DamageTaken(aside.enemy);
        Cast();
        WaitUntilCalm();
        EXPECT_EQ(DamageTaken(aside.enemy) > before, size > 0);
    }
}

TEST_F(FieldSpells, ALargerIceBlockLeavesItsZoneToTheDamageRadius) {
    Arm(SpellId::IceBlock);
    tower->State().TowerParams.viewSizePercents = 100;
    tower->Spell().GetParams().damageRadius = 2;
    Stand({0, 9});
    Cast();
    // Both come after the cast, so neither can be its target. The view is enlarged by 100 percent
    // but the radius stays 2: a zone doubled to 4 would also reach the dummy 3 units aside.
    const support::Ordeal& inside = Stand({2, 9});
    const support::Ordeal& outside = Stand({-3, 9});
    WaitUntilCalm();
    EXPECT_GT(DamageTaken(inside.enemy), 0);
    EXPECT_EQ(DamageTaken(outside.enemy), 0);
}

}  // namespace
