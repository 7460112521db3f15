// What a cast does when its target does not wait for it.
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Game/Casting/AutoTower/Projectiles/ProjectileView.h"
#include "Game/Casting/SpellRangeTest.h"

namespace {

using boot::SpellId;
using support::Ordeal;
using testing::ElementsAre;
using testing::IsEmpty;

using Flights = support::SpellRangeTest;

TEST_F(Flights, ABoltFollowsItsTarget) {
    Arm(SpellId::MagicBolt);
    const Ordeal& target = Stand({-3, 12});
    Cast();
    Wait(0.3);
    // Sends the target 7 units across while the bolt is in the air, so a bolt that kept its first
    // direction would miss.
    target.enemy->GoToPosition({4, 0, 12});
    WaitUntilCalm();
    EXPECT_THAT(target.losses, ElementsAre(SpellDamage));
}

TEST_F(Flights, ABoltWhoseTargetDiesFliesOnToTheNextInLine) {
    Arm(SpellId::MagicBolt);
    const Ordeal& target = Stand({0, 10});
    Cast();
    // These two appear only after the cast, so the bolt was surely aimed at the enemy at z 10. It
    // is spent on the first of them and never reaches the one at z 15.
    const Ordeal& behind = Stand({0, 13});
    const Ordeal& last = Stand({0, 15});
    Wait(0.3);
    Kill(target.enemy);
    WaitUntilCalm();
    EXPECT_THAT(behind.losses, ElementsAre(SpellDamage));
    EXPECT_THAT(last.losses, IsEmpty());
}

TEST_F(Flights, ABoltWhoseTargetComesBackFromThePoolFliesOnToWhereItFell) {
    Arm(SpellId::MagicBolt);
    // At speed 1 the bolt is still on its way when the dead target has gone back to the pool and
    // out again.
    dynamic_cast<casting::SpellProjectileParams&>(tower->Spell().GetParams()).flySpeed = 1;
    const Ordeal& target = Stand({0, 10});
    Cast();
    Wait(0.3);
    Kill(target.enemy);
    ASSERT_TRUE(StepUntil([&] { return !target.enemy->IsTaken(); }));
    const Ordeal& newcomer = Stand({4, 14});
    // The case exists only if the pool hands out the very same object. The bolt must then treat it
    // as a stranger and not follow it to its new place.
    ASSERT_EQ(newcomer.enemy, target.enemy);
    WaitUntilCalm();
    EXPECT_THAT(newcomer.losses, IsEmpty());
}

TEST_F(Flights, ASpentBoltHitsOnceAmongEnemiesSideBySide) {
    Arm(SpellId::MagicBolt);
    const Ordeal& target = Stand({0, 10});
    Cast();
    const Ordeal& left = Stand({-0.45f, 13});
    const Ordeal& right = Stand({0.45f, 13});
    Wait(0.3);
    Kill(target.enemy);
    WaitUntilCalm();
    EXPECT_THAT(left.losses, ElementsAre(SpellDamage));
    EXPECT_THAT(right.losses, ElementsAre(SpellDamage));
}

TEST_F(Flights, LightningStrikesWhereItsTargetStoodAndAFactorOfZeroCountsAsOne) {
    Arm(SpellId::Thunderbolt);
    // With both ends at 0 each roll is 0. The full SpellDamage below shows that such a factor is
    // taken as 1.
    dynamic_cast<casting::ThunderboltParams&>(tower->Spell().GetParams()).randomDamageModificatorFromTo = {0,
                                                                                                           0};
    const Ordeal& target = Stand({0, 10});
    Cast();
    // The target is moved during the cast and a newcomer takes its old place, so the losses tell
    // whether the strike goes by place or by enemy.
    target.enemy->GetTransform().SetPosition({4, 0, 16});
    const Ordeal& newcomer = Stand({0, 10});
    WaitUntilCalm();
    EXPECT_THAT(target.losses, IsEmpty());
    EXPECT_THAT(newcomer.losses, ElementsAre(SpellDamage));
}

TEST_F(Flights, LongFramesMakeNoProjectileHitTheEnemyItLeaves) {
    engine::Time::SetScale(4);  // double speed at 30 frames a second
    Arm(SpellId::IceBolt);
    // One penetration carries the bolt through the target to the enemy behind, and its hit also
    // releases a small missile worth 30 percent of 100. That missile starts inside the target and
    // must not strike it.
    dynamic_cast<casting::SpellProjectileParams&>(tower->Spell().GetParams()).penetrations = 1;
    AddModule(
        R"(SubMissile "count": 1, "damagePercents": 30, "hitsLimit": 1, "flySpeed": 12, "damageRadius": 0.1)");
    for (int round = 0; round < 6; ++round) {
        // The distance grows from 5 to 6 in steps of 0.2, so the hit falls at a different point
        // within the long frames each round.
        const Ordeal& target = Stand({0, 5 + 0.2f * static_cast<float>(round)});
        Cast();
        const Ordeal& behind = Stand({0, 12});
        WaitUntilCalm();
        EXPECT_THAT(target.losses, ElementsAre(SpellDamage)) << round;
        // Bolt and missile may arrive in either order.
        EXPECT_THAT(behind.losses, testing::UnorderedElementsAre(SpellDamage, 30)) << round;
        Kill(target.enemy);
        Kill(behind.enemy);
        Wait(1);
    }
}

TEST_F(Flights, ABoltFlashesAtItsMuzzleWhenItsFlightStartsAndNotWhenItAppears) {
    struct Case {
        std::string view;
        size_t flash;  // sparks of the flash
    };
    for (const auto& [view, flash] : std::vector<Case>{
             {"Fireball", 1}, {"MagicBolt", 1}, {"IceBolt", 1}, {"projectiles/FireballSubMissile", 0}}) {
        // The view name goes into the path as it is, so a name with a folder in it reaches
        // templates in a subfolder.
        const auto bolt =
            Spawn<casting::ProjectileView>(R"({"template": "templates/spells/)" + view + R"(.json"})");
        const auto muzzle = bolt->Owner().Find("Muzzle")->Get<engine::ParticleSystem>();
        Step(2);
        // Two steps without the event show that appearing alone emits nothing; only then is the
        // start of the flight raised by hand.
        EXPECT_TRUE(muzzle->Particles().empty()) << view;
        bolt->flyStartedEvent.Raise();
        Step();
        EXPECT_EQ(muzzle->Particles().size(), flash) << view;
    }
}

}  // namespace
