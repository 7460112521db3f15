/*
 * Runs enemies through a stepped battle and checks how they strike the castle, how effects and
 * pushes disturb them, and what a pooled enemy carries into its next life. Enemies come from a
 * shared holder; one that has merely been spawned stands still and takes no damage until it is
 * sent off. The tests advance frames and then read the castle's damage, the unit state or the
 * Animator. Remote and difficulty settings are put in place before the spawn they should affect.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Time.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteGroup.h"
#include "Game/Battlefield/Effects/DisplacementEffect.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/Effects/PeriodDamageEffect.h"
#include "Game/Battlefield/Effects/SlownessEffect.h"
#include "Game/Battlefield/Effects/StunEnemyEffect.h"
#include "Game/Battlefield/GameUnits/EnemyConfig.h"
#include "Game/Battlefield/GameUnits/Movement/PushingObject.h"
#include "Game/Battlefield/GameUnits/PreSpawnedEnemySetUp.h"
#include "Game/Battlefield/GameUnits/UnitBehaviour.h"
#include "Game/Battlefield/GameUnits/Weapons/Weapon.h"
#include "Game/Battlefield/GameUnits/Weapons/WeaponConfig.h"
#include "Game/Battlefield/HandTargeting/HandTargetSelector.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/GameData/GameState.h"
#include "Support/FixedRemoteConfig.h"
#include "Support/GameBattleTest.h"

namespace {

using namespace battlefield;
using namespace engine;
using testing::ElementsAre;

class Enemies : public support::BattleTest {
protected:
    static UnitState State(EnemyRef enemy) { return enemy->UnitBehaviour()->GetCurrentState(); }
    static float Speed(EnemyRef enemy) { return enemy->Owner().Get<NavigationAgent>()->Speed(); }
    static Animator& Figure(EnemyRef enemy) { return *enemy->Owner().Find("View")->Get<Animator>(); }
    static PhysicsAgentPushingObject& Pushed(EnemyRef enemy) {
        return *enemy->Owner().Get<PhysicsAgentPushingObject>();
    }

    // Attaches a view from the provider before applying the effect, so each affliction holds one
    // view whose return can later be checked through TakenCount.
    static void Afflict(EnemyRef enemy, std::shared_ptr<Effect> effect, VfxEffectVariant look) {
        effect->AddVFXView(Context().EffectProvider()->CreateOrGet<EffectVFXViewInstance>(look));
        EXPECT_TRUE(enemy->EffectsContainer()->TryApplyEffect(effect));
    }

    // Records one path per component, so an object with three components appears three times.
    // Comparing two such lists reveals a part left over, missing or reordered.
    static std::vector<std::string> ActiveParts(EnemyRef enemy) {
        std::vector<std::string> paths;
        for (const Ref<Component>& part : enemy->Owner().GetAllInChildren<Component>()) {
            paths.push_back(part->Owner().Path());
        }
        return paths;
    }

    // Reads the damage before stepping, so blows already struck do not count and the wait ends on
    // the first frame with a higher total.
    bool NextBlow() {
        const int before = CastleDamage();
        return StepUntil([&] { return CastleDamage() > before; });
    }
};

TEST_F(Enemies, WaitUnhurtUntilSentAndThenStrikeOnceEachCooldown) {
    const EnemyRef enemy = Holder().Spawn(DummyVariant, Vec3(2, 0, 4), "");
    enemy->Health()->ApplyDamage(10, DamageType::Fire);
    Wait(0.5);
    EXPECT_EQ(DamageTaken(enemy), 0);
    EXPECT_EQ(enemy->GetPosition(), Vec3(2, 0, 4));

    enemy->GoToFight();
    ASSERT_TRUE(NextBlow());
    const double firstBlow = Time::Now();
    // The wait ends between two blows, so the hit lands during the cooldown. It puts the enemy
    // into GetDamage, yet the next blow must still come one cooldown after the first; a restarted
    // cooldown would be about 1.3 seconds late.
    Wait(1.3);
    enemy->Health()->ApplyDamage(10, DamageType::Fire);
    EXPECT_EQ(State(enemy), UnitState::GetDamage);
    ASSERT_TRUE(NextBlow());

    const auto& sword = dynamic_cast<const SwardWeaponConfig&>(enemy->Weapon()->GetConfig());
    EXPECT_NEAR(Time::Now() - firstBlow, sword.cooldownSeconds, 0.06);
    EXPECT_EQ(CastleDamage(), 2 * DummyDamage);
    EXPECT_NEAR(enemy->GetPosition().x, 2, 0.01);
}

TEST_F(Enemies, SentToAPositionAttackNothing) {
    const EnemyRef enemy = Holder().Spawn(DummyVariant, Vec3(0, 0, 3), "");
    enemy->GoToPosition({0, 0, 0});
    Wait(4);

    EXPECT_LT(enemy->GetPosition().z, 1.5);
    EXPECT_EQ(State(enemy), UnitState::Idle);
    EXPECT_EQ(CastleDamage(), 0);
}

TEST_F(Enemies, FrozenAtTheCastleStrikeAgainOnceThawed) {
    const EnemyRef enemy = Fighter({0, 0, 2});
    ASSERT_TRUE(NextBlow());
    Afflict(enemy, std::make_shared<StunEnemyEffect>(3, ModificatorType::AffectAnimationSpeed),
            VfxEffectVariant::StunIce);
    // Stops 0.1 seconds short of the 3 second stun, so the total must still be that of the single
    // earlier blow.
    Wait(2.9);

    EXPECT_EQ(CastleDamage(), DummyDamage);
    EXPECT_TRUE(NextBlow());
}

TEST_F(Enemies, PushedInMidStrikeLoseTheBlowAndGiveWay) {
    const EnemyRef enemy = Fighter({0, 0, 2});
    // The push has to start inside the strike animation but before its damage lands.
    ASSERT_TRUE(StepUntil([&] { return Figure(enemy).CurrentState() == "Strike"; }));
    const float z = enemy->GetPosition().z;
    for (int frame = 0; frame < 60; ++frame) {
        // Pushes repeated each frame do not add up: 60 calls with 3 move the enemy 3 units in all,
        // or 0.05 a frame, and not 3 units per call.
        Pushed(enemy).PushMe(3, Forward);
        Step();
    }

    EXPECT_EQ(CastleDamage(), 0);
    EXPECT_NEAR(enemy->GetPosition().z - z, 3, 0.01);
    Pushed(enemy).StopPush();
    EXPECT_TRUE(NextBlow());
}

TEST_F(Enemies, KilledWhileBurningSlowedPushedAndMarkedComeBackClean) {
    const EnemyRef enemy = Holder().Spawn(DummyVariant, Vec3(0, 0, 6), "first");
    const std::vector<std::string> freshParts = ActiveParts(enemy);
    enemy->GoToFight();
    // Nothing else here hurts the enemy, so the wait for its death relies on this burning. The
    // test removes none of the three effects itself; death and the return to the pool have to do
    // that.
    Afflict(enemy, std::make_shared<PeriodDamageEffect>(999, 400, 0.2f, DamageType::Fire),
            VfxEffectVariant::Fire);
    Afflict(enemy, std::make_shared<SlownessEffect>(0.5f, 999, ModificatorType::AffectAnimationSpeed),
            VfxEffectVariant::Freeze);
    Afflict(enemy, std::make_shared<DisplacementEffect>(Pushed(enemy), Forward, enemy->GetPosition(), 1, 999),
            VfxEffectVariant::Displacement);
    Context().HandTargetSelector()->SetTarget(enemy);
    enemy->DamagePredictor().AddPossibleDamage("bolt", 20);
    enemy->SetExperience(7);
    std::vector<float> paid;
    // This subscription spans both lives and collects one payment per death: 7 for the first, then
    // 0, because the experience set above must not carry over.
    Holder().EnemyDeadAction.Subscribe(&Holder(), [&](EnemyRef dead) { paid.push_back(dead->Experience()); });
    ASSERT_TRUE(StepUntil([&] { return !enemy->IsAlive(); }));

    // Wind and taps still find the corpse.
    const Vec3 grave = enemy->GetPosition();
    Pushed(enemy).StopPush();
    Pushed(enemy).PushMe(50, Forward);
    Context().HandTargetSelector()->SetTarget(enemy);
    Wait(0.3);
    EXPECT_EQ(State(enemy), UnitState::Disabled);
    EXPECT_EQ(enemy->GetPosition(), grave);
    // IsTaken turns false once the enemy is back in the pool; by then the three effect views must
    // have been handed back too.
    ASSERT_TRUE(StepUntil([&] { return !enemy->IsTaken(); }));
    EXPECT_THAT(paid, ElementsAre(7));
    EXPECT_EQ(Context().EffectProvider()->TakenCount(), 0);

    // The pool has to hand out the same instance, otherwise the checks below would pass trivially
    // on a new enemy.
    ASSERT_EQ(Fighter({1, 0, 4}), enemy);
    EXPECT_EQ(ActiveParts(enemy), freshParts);
    EXPECT_EQ(enemy->UnitTag(), "");
    EXPECT_EQ(enemy->Experience(), 0);
    EXPECT_EQ(enemy->DamagePredictor().GetPredictedDamage(), 0);
    EXPECT_FALSE(enemy->IsHandTargeted());
    EXPECT_FALSE(Context().HandTargetSelector()->HasTargetEnemy());
    EXPECT_FALSE(Pushed(enemy).IsPushing());
    EXPECT_TRUE(enemy->EffectsContainer()->Effects().empty());
    EXPECT_EQ(Speed(enemy), DummySpeed);
    EXPECT_EQ(Figure(enemy).Speed(), 1);
    Wait(0.3);
    EXPECT_EQ(Figure(enemy).CurrentState(), "Walk");
    EXPECT_EQ(Figure(enemy).Owner().Get<SpriteGroup>()->GetFloat("_DamageT01"), 0);
    EXPECT_TRUE(NextBlow());
    EXPECT_EQ(DamageTaken(enemy), 0);
    Kill(enemy);
    EXPECT_THAT(paid, ElementsAre(7, 0));
}

TEST_F(Enemies, AreScaledByTheDifficultyAndTheWaveAnewEachLife) {
    Holder().SetDifficultySettings(
        {.healthFactor = 2, .speedFactor = 1.5f, .attackFactor = 2.5f, .waveHpUp = 0.25f});
    const EnemyRef enemy = Fighter({0, 0, 2});
    // Wave 3 lies two steps past the first, so the health factor is 2 * (1 + 0.25 * 2) = 3. Speed
    // and attack take their factors without this growth.
    enemy->OnSpawnReady(3);

    EXPECT_EQ(enemy->Health()->CurrentHealth(), 3 * DummyHealth);
    EXPECT_EQ(Speed(enemy), 1.5f * DummySpeed);
    ASSERT_TRUE(NextBlow());
    EXPECT_EQ(CastleDamage(), 12);  // 12.5, to even
}

TEST_F(Enemies, FollowTheRemoteSpeedAndSize) {
    // Measured on an enemy spawned before the remote values are replaced, so it is the unscaled
    // radius.
    const float radius = Dummy({3, 0, 9})->Owner().Get<CapsuleCollider>()->Radius();
    support::FixedRemoteConfig::Provide({{"MobsSpeed", "1.5"}, {"MobsSize", "2"}});
    const EnemyRef enemy = Fighter({0, 0, 9});
    Step();

    EXPECT_EQ(Speed(enemy), 1.5f * DummySpeed);
    EXPECT_EQ(enemy->Owner().Get<CapsuleCollider>()->Radius(), 2 * radius);
    EXPECT_EQ(Figure(enemy).GetTransform().LocalScale(), Vec3(2));
    // An animation speed of 0.5 is the inverse of the size factor 2; with the speed factor
    // multiplied in it would be 0.75.
    EXPECT_EQ(Figure(enemy).Speed(), 0.5f);
}

TEST_F(Enemies, FightOnThroughSenselessRemoteSettings) {
    support::FixedRemoteConfig::Provide({{"MobsSpeed", "-1"}, {"MobsSize", "0"}, {"EnemiesVariant", "7"}});
    const EnemyRef enemy = Fighter({0, 0, 3});

    EXPECT_TRUE(NextBlow());
    EXPECT_EQ(Speed(enemy), DummySpeed);
    EXPECT_EQ(Figure(enemy).Speed(), 1);
    EXPECT_EQ(TakeErrors("Speed factor must be greater than 0. Value: -1"), 1);
    EXPECT_EQ(TakeErrors("Size factor must be greater than 0. Value: 0"), 1);
    EXPECT_EQ(TakeErrors("Failed to get EnemyProgressionVariantConfig with id: 7. Enable default."), 1);
}

TEST_F(Enemies, SpawnAnywhereInTheAreaAndAreFoundByTag) {
    const Bounds area = Context().LevelViewLinks()->SpawnCollider()->GetBounds();
    // The number is a custom health. It counts for the boss in a later test, but this variant
    // keeps DummyHealth despite the 77.
    const EnemyRef plain = Holder().Spawn(DummyVariant, 77, ""),
                   tagged = Holder().Spawn(DummyVariant, 0, "pair");

    EXPECT_NE(plain->GetPosition(), tagged->GetPosition());
    // Bounds with equal corners stand for a single point, which turns the overlap test into a
    // containment test.
    EXPECT_TRUE(area.Intersects({plain->GetPosition(), plain->GetPosition()}));
    EXPECT_EQ(plain->Health()->MaxHealth(), DummyHealth);
    EXPECT_EQ(plain->Owner().Name(), "[TutorialSkeleton]");
    EXPECT_THAT(Holder().GetEnemiesWithTag(""), ElementsAre(plain));
    EXPECT_THAT(Holder().GetEnemiesWithTag("pair"), ElementsAre(tagged));

    EXPECT_FALSE(Holder().Spawn(EnemyVariant::Undefined, 0, ""));
    EXPECT_EQ(TakeErrors("Undefined"), 1);
    EXPECT_EQ(Holder().EnemiesOnScene(), 2);
}

TEST_F(Enemies, BesideTheCastleAimAtItsCorner) {
    const Collider& castle = *Context().LevelViewLinks()->CastleCollider();
    const Vec3 corner = castle.GetBounds().max;

    // From x 50, far beyond the side, the nearest point is clamped to the corner at the castle's
    // maximum x and z. Its height is 1 although the query lies at 0.
    EXPECT_NEAR(
        glm::distance(EnemyHolder::FindClosestTarget(castle, {50, 0, 9}), Vec3(corner.x, 1, corner.z)), 0,
        1e-3);
}

TEST_F(Enemies, APooledBossGetsTheHealthAndTheBonusOfEachSpawn) {
    const EnemyRef boss = Holder().Spawn(EnemyVariant::OrcElite, 500, "");
    EXPECT_EQ(boss->GetPosition(), Holder().GetCenterPosition());
    const int ownHealth = LoadAsset<EnemyConfig>("configs/enemies/OrcElite.json")->GetProgression().health;
    Context().GameState().AdditionalDamageToBossesPercents = 50;

    // The order matters: 0 means no custom health, and coming after 9000 it shows that the
    // previous life's value does not linger.
    for (const auto [custom, expected] : {std::pair{9000, 9000}, {0, ownHealth}}) {
        // Damage has no effect before GoToFight, so the boss is sent before it is killed.
        boss->GoToFight();
        Kill(boss);
        ASSERT_TRUE(StepUntil([&] { return !boss->IsTaken(); }));
        ASSERT_EQ(Holder().Spawn(EnemyVariant::OrcElite, custom, ""), boss);
        EXPECT_EQ(boss->Health()->CurrentHealth(), expected);
    }
    boss->GoToFight();
    boss->Health()->ApplyDamage(10, DamageType::Default);
    EXPECT_EQ(DamageTaken(boss), 15);
}

TEST_F(Enemies, PlacedByHandJoinTheFightOnce) {
    const auto setUp = Spawn<PreSpawnedEnemySetUp>(R"({
        "battlefield::PreSpawnedEnemySetUp": {"preSpawnedEnemyOnScene": ["Listed"]},
        "children": [{"name": "Listed", "template": "templates/enemies/Orc.json", "position": [-2, 0, 9]},
                     {"name": "Found", "template": "templates/enemies/Spider.json", "position": [2, 0, 9]}]})");
    Dummy({0, 0, 15});
    setUp->OnGameLaunched();
    Wait(1.5);

    // The three are both placed enemies, whether listed or merely a child, and the Dummy; the
    // Dummy was not sent to fight, so two are moving.
    EXPECT_EQ(Holder().EnemiesOnScene(), 3);
    EXPECT_EQ(std::ranges::count(Holder().Enemies(), UnitState::Move, State), 2);
}

TEST_F(Enemies, ConfigsKeepTheOldProgressionsThatAnImportLacks) {
    const auto stats = [](int version, int health) {
        const auto made = std::make_shared<EnemyProgressionVariantConfig>();
        made->Editor_Setup(version, health, 1, 1, {});
        return made;
    };
    const auto old0 = stats(0, 10), old1 = stats(1, 20), new1 = stats(1, 30);
    EnemyConfig config;
    config.Editor_Setup({old0, old1});
    // This import brings just version 1, so old1 gives way to new1 and old0 is kept behind it.
    config.Editor_Setup({new1});

    ASSERT_EQ(config.progressions.size(), 2u);
    EXPECT_EQ(config.progressions[0]->health, 30);
    // The default lookup returns version 0 with health 10 although that entry now comes second.
    EXPECT_EQ(config.GetProgression().health, 10);
}

}  // namespace
