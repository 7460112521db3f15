/*
 * Plays real enemies against the castle to check that each kind moves, attacks, splits, summons,
 * regenerates and dies as it should. Tests place a fighter, step the simulation until something
 * observable happens, and then read castle damage, the holder's enemy list or the enemy's own
 * health. Enemies are pooled, so several tests spawn the same kind twice to prove that nothing
 * carries over from the first life.
 */
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Physics.h"
#include "Game/Battlefield/Damage/TargetTagConstants.h"
#include "Game/Battlefield/GameUnits/Components/HealthRegenerationComponent.h"
#include "Game/Battlefield/GameUnits/Components/SpawnEffectLauncher.h"
#include "Game/Battlefield/GameUnits/Modifiers/FloatParameterController.h"
#include "Game/Battlefield/GameUnits/Weapons/Weapon.h"
#include "Game/Battlefield/GameUnits/Weapons/WeaponConfig.h"
#include "Support/FixedRemoteConfig.h"
#include "Support/GameBattleTest.h"

namespace {

using namespace battlefield;
using namespace engine;
using enum EnemyVariant;

class EnemyKinds : public support::BattleTest {
protected:
    static int CountOf(EnemyVariant variant) {
        return static_cast<int>(
            std::ranges::count(Holder().Enemies(), variant, [](EnemyRef enemy) { return enemy->Variant(); }));
    }

    // The fields follow a trailing comma in the JSON, so they must not be empty. With a maximum of
    // 100, a tenth restores 10 points at a time.
    Health& Regenerating(const std::string& fields) {
        Health& health =
            *Spawn<Health>(R"({"battlefield::Health": {}, "battlefield::HealthRegenerationComponent":
                                            {"health": ".", "regenerationPercentage": 10, )" +
                           fields + "}}");
        health.Initialize(100);
        health.SetHealthLocked(false);
        return health;
    }
};

TEST_F(EnemyKinds, AllCanBeShotReachTheirRangeAndActThere) {
    for (const EnemyVariant variant : EnumValues<EnemyVariant>()) {
        if (variant == Undefined) {
            continue;
        }
        SCOPED_TRACE(EnumName(variant));
        // Refills the castle so that damage from the previous kind does not satisfy the check
        // below.
        Castle().Initialize(CastleMaxHealth);
        const EnemyRef enemy = Fighter({1, 0, 3}, variant);
        ASSERT_EQ(enemy->Variant(), variant);
        const NavigationAgent& agent = *enemy->Owner().Get<NavigationAgent>();
        // The reach must exceed the body's radius by a tenth of a second of travel.
        EXPECT_GT(enemy->Weapon()->GetConfig().attackDistance, agent.Radius() + agent.Speed() / 10);
        EXPECT_TRUE(Physics::Raycast({{1, 1, 0}, Forward}, 10, TargetTagConstants::EnemyLayerMask()));

        // Summoners may do no damage themselves, so a second enemy on the scene also counts as
        // acting.
        EXPECT_TRUE(StepUntil([&] { return CastleDamage() > 0 || Holder().EnemiesOnScene() > 1; }));

        Holder().KillAll();
        // The first call can leave small slimes born from the ones it killed; this one removes
        // them.
        Holder().KillAll();
        EXPECT_EQ(Holder().EnemiesOnScene(), 0);
        EXPECT_TRUE(StepUntil([&] { return !enemy->IsTaken(); }));
    }
}

// Four small slimes remain after the first KillAll. By the end seven deaths are recorded, all with
// the wave and experience set on the first slime, so its offspring must inherit both.
TEST_F(EnemyKinds, ABigSlimeIsAFamilyOfSevenThatShareItsWaveAndExperience) {
    std::vector<std::pair<int, float>> dead;
    Holder().EnemyDeadAction.Subscribe(
        &Holder(), [&](EnemyRef enemy) { dead.emplace_back(enemy->WaveNumber(), enemy->Experience()); });
    const EnemyRef slime = Fighter({0, 0, 4}, SlimeBig);
    slime->SetWaveNum(4);
    slime->SetExperience(2.5f);

    Holder().KillAll();
    EXPECT_EQ(CountOf(SlimeSmall), 4);
    EXPECT_TRUE(StepUntil([&] { return CastleDamage() > 0; }));
    Holder().KillAll();
    EXPECT_THAT(dead, testing::AllOf(testing::SizeIs(7), testing::Each(testing::Pair(4, 2.5f))));
}

TEST_F(EnemyKinds, TheWizardSummonsFromAfarEachCooldownUntilHeDies) {
    const EnemyRef wizard = Fighter({0, 0, 14}, NagarWizard);
    // A reference cast throws if the wizard carries another kind of weapon, which ends the test
    // here.
    const auto& staff = dynamic_cast<const SummonWeaponConfig&>(wizard->Weapon()->GetConfig());
    ASSERT_TRUE(StepUntil([&] { return CountOf(staff.enemyVariant) == 1; }));
    const double first = Time::Now();
    ASSERT_TRUE(StepUntil([&] { return CountOf(staff.enemyVariant) == 2; }));
    EXPECT_NEAR(Time::Now() - first, staff.cooldownSeconds, 0.05);
    EXPECT_NEAR(wizard->GetPosition().z, staff.attackDistance, 0.3);

    // Stops half a spawn delay before the third summon is due, so the wizard dies during the
    // casting and the count must stay at 2.
    Wait(staff.cooldownSeconds - staff.delaySpawnAnimationTimeSeconds / 2);
    Kill(wizard);
    Wait(1);
    EXPECT_EQ(CountOf(staff.enemyVariant), 2);
    EXPECT_GT(CastleDamage(), 0);
}

TEST_F(EnemyKinds, TheKamikazeHitsOnceAndDiesEachLife) {
    const EnemyRef bystander = Dummy({1.5f, 0, 1});
    const EnemyRef bomber = Fighter({0, 0, 3}, CreativeSmall);
    ASSERT_TRUE(StepUntil([&] { return !bomber->IsTaken(); }));
    const int blast = CastleDamage();
    EXPECT_GT(blast, 0);

    // Getting the same object back proves the reuse. An equal second blast shows that it can
    // explode again, and only once per life.
    ASSERT_EQ(Fighter({0, 0, 3}, CreativeSmall), bomber);
    ASSERT_TRUE(StepUntil([&] { return !bomber->IsTaken(); }));
    EXPECT_EQ(CastleDamage(), 2 * blast);
    EXPECT_EQ(DamageTaken(bystander), 0);
}

// The flag is provided before the slime is created. The first life ends in its own explosion and
// leaves no offspring; the second ends by a kill and must split into two again.
TEST_F(EnemyKinds, ASlimeThatBlowsItselfUpDoesNotSplitInThatLife) {
    support::FixedRemoteConfig::Provide({{"UseKamikazeWeapon", "true"}});
    const EnemyRef slime = Fighter({0, 0, 2}, SlimeNormal);
    ASSERT_TRUE(StepUntil([&] { return !slime->IsTaken(); }));
    EXPECT_GT(CastleDamage(), 0);
    EXPECT_EQ(Holder().EnemiesOnScene(), 0);

    ASSERT_EQ(Fighter({0, 0, 9}, SlimeNormal), slime);
    Kill(slime);
    EXPECT_EQ(CountOf(SlimeSmall), 2);
}

TEST_F(EnemyKinds, TheBatWeavesToTheCastle) {
    const EnemyRef bat = Fighter({0, 0, 12}, Bat);
    float lastX = 0;
    float heading = 0;
    int turns = 0;
    const auto hasArrived = [&] {
        const float step = bat->GetPosition().x - std::exchange(lastX, bat->GetPosition().x);
        // Frames without sideways movement are skipped so that the last heading is kept. A
        // negative product of the old and new steps means the direction flipped; the first step
        // multiplies by 0 and does not count.
        if (step != 0) {
            turns += step * std::exchange(heading, step) < 0;
        }
        return CastleDamage() > 0;
    };

    EXPECT_TRUE(StepUntil(hasArrived, 20));
    EXPECT_GE(turns, 4);
}

// Arriving by summoning leaves the speed at 1. Arriving from the forest raises it for a while,
// including the modifier that affects animation, until it falls back to 1.
TEST_F(EnemyKinds, TheRatDashesOutOfTheForest) {
    const EnemyRef rat = Fighter({0, 0, 19}, RatAssassin);
    rat->SpawnEffectLauncher()->LaunchEffects(SpawnPlaceType::Summon);
    EXPECT_EQ(rat->SpeedModifiersController()->GetModificator(), 1);

    rat->SpawnEffectLauncher()->LaunchEffects(SpawnPlaceType::Forest);
    EXPECT_GT(rat->SpeedModifiersController()->GetModificator(ModificatorType::AffectAnimationSpeed), 1);
    EXPECT_TRUE(StepUntil([&] { return rat->SpeedModifiersController()->GetModificator() == 1; }));
}

TEST_F(EnemyKinds, TheSalamanderAndTheBruteGrowBackButStayDead) {
    for (const EnemyVariant variant : {Salamander, CreativeBig}) {
        const EnemyRef enemy = Fighter({0, 0, 3}, variant);
        enemy->Health()->SetHealth(1);
        EXPECT_TRUE(StepUntil([&] { return DamageTaken(enemy) == 0; }, 30));

        // The enemy dies while it is regenerating, and the wait gives a pending tick the chance to
        // revive it.
        enemy->Health()->SetHealth(1);
        Wait(0.5);
        Kill(enemy);
        Wait(0.7);
        EXPECT_FALSE(enemy->Health()->IsAlive());
    }
}

// Steady waits a second after a hit; late begins once its health is down to 30 percent and ignores
// later hits.
TEST_F(EnemyKinds, AHitRestartsRegenerationUnlessThatWaitsForALowHealth) {
    Health& steady = Regenerating(R"("delaySeconds": 1)");
    Health& late = Regenerating(R"("startFromMinHealth": true, "startFromMinHealthPercentage": 30)");
    const auto hitBothAndWait = [&](int damage, double seconds) {
        steady.ApplyCumulativeDamage(damage);
        late.ApplyCumulativeDamage(damage);
        Wait(seconds);
        return std::pair(steady.CurrentHealth(), late.CurrentHealth());
    };

    // Steady drops to 40 and regains 10 after a second. Late stays at 40, above its threshold.
    EXPECT_EQ(hitBothAndWait(60, 1.2), std::pair(50, 40));
    EXPECT_EQ(hitBothAndWait(10, 0.6), std::pair(40, 30));
    // The new hit restarts steady's delay, so it stays at 35. Late reached 30 in the step before;
    // 1.2 s have passed since, so it falls to 25 and regains 10.
    EXPECT_EQ(hitBothAndWait(5, 0.6), std::pair(35, 35));
    // Seven ticks would make 105 from 35, so the result also shows the cap at the maximum.
    EXPECT_EQ(hitBothAndWait(0, 8), std::pair(100, 100));
}

}  // namespace
