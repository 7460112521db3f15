/*
 * Checks the damage, effects, views and pooling of tower projectiles. Two tests do the arithmetic
 * of the bonus records alone, and one opens the real scene. The others share a fixture that spawns
 * towers, providers and targets from inline JSON: a test sets the bonus record, takes a projectile
 * from the provider, launches it at a dummy and steps frames until its routine ends. The classes
 * in armed read one shared TowerBonusData record, while the plain legacy projectiles use the
 * record handed to them for a shot, or none.
 */
#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/Effects/SlownessEffect.h"
#include "Game/Battlefield/Effects/StunEnemyEffect.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Boot/GameData/Models/TowerMetaProgressModel.h"
#include "Game/Casting/Tower/FlyComponents.h"
#include "Game/Casting/Tower/LookAtTargetComponent.h"
#include "Game/Casting/Tower/TargetDetector.h"
#include "Game/Casting/Tower/TowerView.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionData.h"
#include "Game/Legacy/Tower/Projectiles/Projectile.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileEffects.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileProviderOld.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileViews.h"
#include "Game/Legacy/Tower/SpellsBonusData.h"
#include "Game/Legacy/Tower/Tower.h"
#include "Support/GameBattleTest.h"
#include "Support/GameTest.h"

using namespace engine;
using namespace legacy;
using enum ProjectileVariantOld;

/// The tower and its projectiles with the inputs that the game does not give them.
namespace armed {

// Makes a projectile read the shared record from the registry, the same one that the fixture's
// Weapon() changes. A bonus set by a test therefore reaches projectiles that exist already.
template <class Base>
class WithBonuses : public Base {
    TowerBonusData& TowerBonus() const override { return Single<TowerBonusData>(); }
};

class Follow final : public WithBonuses<FollowTargetProjectile> {};
class Bounce final : public WithBonuses<BounceTargetProjectile> {};
class Tower final : public legacy::Tower {
    // Not owned: the registry keeps the record for the whole test.
    std::shared_ptr<TowerBonusData> TowerBonus() const override {
        // The aliasing constructor pairs an empty owner with the record's address, so the pointer
        // is not null yet counts no references and deletes nothing.
        return {std::shared_ptr<void>(), &Single<TowerBonusData>()};
    }
    const boot::TowerMetaProgressModel& TowerMetaProgress() const override { return _levels; }

    boot::TowerMetaProgressModel _levels{boot::TowerMetaProgressData{}};
};

// The JSON below names these classes as armed::Follow, armed::Bounce and armed::Tower, so they
// must be registered before a test spawns them.
ENGINE_REGISTER(Follow)
ENGINE_REGISTER(Bounce)
ENGINE_REGISTER(Tower)

}  // namespace armed

namespace {

TEST(OldTowerRecords, FactorsCompoundAfterAddedValues) {
    TowerBonusData bonus;
    bonus.IncreaseFactor(PropertyType::Damage, 0.1f);
    bonus.IncreaseFactor(PropertyType::Damage, 0.2f);
    // Each factor multiplies the result so far: 100 * 1.1 * 1.2 = 132, where adding the factors
    // would give 130.
    EXPECT_FLOAT_EQ(bonus.CalculateValue(PropertyType::Damage, 100), 132);
    EXPECT_EQ(bonus.CalculateValue(PropertyType::Range, 100), 100);

    TowerWeapon& weapon = bonus.TowerWeapon;
    weapon.AddProjectileFactor(Fireball, PropertyType::Radius, 0.5f);
    weapon.AddProjectileValue(Fireball, PropertyType::Radius, 2);
    weapon.AddProjectileValue(Fireball, PropertyType::Radius, 3);
    // The factor was given first, yet it applies to the sum: (10 + 2 + 3) * 1.5 = 22.5.
    EXPECT_EQ(weapon.GetOrCreateProgression(Fireball).CalculateValue(PropertyType::Radius, 10), 22.5f);
    EXPECT_EQ(weapon.GetOrCreateProgression(IceBolt).CalculateValue(PropertyType::Radius, 10), 10);
    weapon.AddProjectilesCount(-3);
    // The count starts at 1 and is not held at zero.
    EXPECT_EQ(weapon.ProjectilesCount, -2);
}

TEST(OldTowerRecords, SpellFactorsAddUp) {
    SpellsBonusData bonus;
    bonus.IncreaseDamageFactor(0.25f);
    bonus.AddDamageFactor(boot::SpellId::Fireball, 0.25f);
    bonus.AddDamageFactor(boot::SpellId::Fireball, 0.5f);
    // Here the general and the spell's own factors are added before they multiply: 100 * (1 + 0.25
    // + 0.25 + 0.5) = 200. Wind has the general one alone, which gives 125.
    EXPECT_EQ(bonus.CalculateDamage(boot::SpellId::Fireball, 100), 200);
    EXPECT_EQ(bonus.CalculateDamage(boot::SpellId::Wind, 100), 125);
}

using OldTowerScene = support::GameTest;

TEST_F(OldTowerScene, TheTowerFiresOnItsOwnAtTheTargetsAndItsProjectilesHurtThem) {
    PlantSaveFile("after-tutorial");
    Open("OldTower");
    // Sums the missing health of the enemies that the holder lists at the time of the call.
    const auto hurt = [] {
        int damage = 0;
        for (const auto& enemy : FindInScene<battlefield::EnemyHolder>()->Enemies()) {
            damage += enemy->Health()->MaxHealth() - enemy->Health()->CurrentHealth();
        }
        return damage;
    };
    Wait(3);
    EXPECT_GT(hurt(), 0);
    EXPECT_EQ(FindInScene<Tower>()->CalculateRange(), 12)
        << "its ladder's first row, at the player's level 0";
}

class FixedRoll final : public Random {
public:
    // Ignores the bounds, so a test can set the exact roll that an effect sees.
    int Range(int, int) override { return roll; }

    int roll = 0;
};

class OldTower : public support::BattleTest {
protected:
    /// A provider of a following `Fireball` and a bouncing `MagicBoltBlue` that have bonus data.
    void Arm() {
        // The null takes the template's own projectile component off, which leaves the armed one
        // as the object's projectile.
        AddFile("Follow.json",
                R"({"template": "dev/old-tower/Fireball.json", "legacy::FollowTargetProjectile": null,
            "armed::Follow": {"view": ".", "flyComponent": ".", "config": {"variant": "Fireball", "speed": 20, "radius": 0.5}}})");
        AddFile("Bounce.json",
                R"({"template": "dev/old-tower/MagicBoltBlue.json", "legacy::BounceTargetProjectile": null,
            "armed::Bounce": {"view": ".", "flyComponent": ".", "targetDetector": ".", "config": {
              "type": "legacy::BounceProjectileConfig", "variant": "MagicBoltBlue", "speed": 20, "radius": 0.5, "range": 4}}})");
        Provide(R"({"projectiles": [{"variant": "Fireball", "prefab": "Follow.json"},
                                    {"variant": "MagicBoltBlue", "prefab": "Bounce.json"}]})");
    }

    /// The developer scene's tower with its inputs and ladders of its own. It fires by itself only once its
    /// castle has health. `provider` overrides the tower's provider of projectiles, when given.
    Ref<Tower> Build(const std::string& provider = "") {
        // The provider text is pasted into the object as it is, so when given it must be a whole
        // member with a comma after it. Tower means legacy::Tower here, and the armed one is found
        // as a class derived from it.
        return Spawn<Tower>(R"({"template": "dev/old-tower/Tower.json", "legacy::Tower": null, )" + provider +
                            R"(
        "children": [{"template": "templates/levels/Castle.json"}],
        "armed::Tower": {"towerConfig": {"projectileVariant": "Fireball", "rangeMultiplier": 2, "fireRatePerSecondMultiplier": 0.5},
          "holder": {"data": {"attackSpeedProgression": [{"Value": 1}], "damageProgression": [{"Value": 10}], "radiusProgression": [{"Value": 4}]}},
          "projectileProviderOld": ".", "targetDetector": "Mage", "lookAtTargetComponent": "Mage", "towerView": "Mage",
          "spawnProjectilePoint": "Muzzle", "towerHealth": "Castle"}})");
    }

    void Provide(const std::string& collection = R"("dev/old-tower/configs/Projectiles.json")") {
        // The collection goes in unquoted, so it is either an asset path with its own quotes or an
        // inline JSON object. The doubled braces are how fmt writes a single one.
        provider = Spawn<ProjectileProviderOld>(fmt::format(
            R"({{"legacy::ProjectileProviderOld": {{"projectileContainer": ".", "projectilesCollection": {}}}}})",
            collection));
    }

    // Starts the flight on the projectile itself, from a new muzzle 1 above the origin and with 20
    // damage. The handle lets the caller see when the flight has ended.
    RoutineHandle Launch(Ref<Projectile> projectile, EnemyRef target) {
        const Ref<SceneObject> muzzle = Spawn(R"({"position": [0, 1, 0]})");
        return projectile->Start(
            projectile->Launch(muzzle->GetTransform(), target, 20, 0.3f, battlefield::DamageType::Fire));
    }

    // Steps frames until the flight's routine is over. A failed ASSERT leaves only this helper, so
    // the calling test goes on after it.
    void Fly(Ref<Projectile> projectile, EnemyRef target) {
        const RoutineHandle flight = Launch(projectile, target);
        ASSERT_TRUE(StepUntil([&] { return !flight.IsRunning(); }));
    }

    void Apply(const std::shared_ptr<ProjectileEffect>& effect, EnemyRef target, int roll) {
        const auto random = std::make_shared<FixedRoll>();
        random->roll = roll;
        // The fixture's own Provide hides the engine's function, hence the full name. The fixed
        // roll has to be in place before the effect starts and draws from it.
        engine::Provide<Random>(random);
        Start(effect->ApplyTo({nullptr, target->Owner().Get<Collider>()}, 20));
    }

    // True only for exactly one effect, which is a Kind. Checking the size first keeps front()
    // away from an empty list.
    template <class Kind>
    static bool Suffers(EnemyRef enemy) {
        const auto& effects = enemy->EffectsContainer()->Effects();
        return effects.size() == 1 && dynamic_cast<Kind*>(effects.front().get());
    }

    static TowerWeapon& Weapon() { return Single<TowerBonusData>().TowerWeapon; }

    const ProjectileEffect::ViewTemplate flames{"templates/effects/Fire.json"};
    // Filled by Provide, or by the test itself when the tower brings its own provider. It must be
    // set before a projectile is asked for.
    Ref<ProjectileProviderOld> provider;
};

TEST_F(OldTower, AProviderKeepsOnePoolForEachKindThatItKnows) {
    Arm();
    EXPECT_EQ(&provider->GetPool(Fireball), &provider->GetPool(Fireball));
    // The provider was spawned with itself as the container, so its projectiles hang under its own
    // object.
    EXPECT_EQ(provider->CreateOrGet(Fireball)->Owner().Parent(), Ref(&provider->Owner()));
    // The collection that Arm gives has no IceBolt, so the result is null and one error is logged.
    EXPECT_FALSE(provider->CreateOrGet(IceBolt));
    EXPECT_EQ(TakeErrors("Prefab is null: IceBolt"), 1);
}

TEST_F(OldTower, WithoutBonusDataAProjectileTurnsArrivesHurtsAndComesBack) {
    Provide();
    const EnemyRef target = Dummy({4, 0, 4});
    int hurt = 0;
    for (const ProjectileVariantOld variant : {MagicBoltBlue, Fireball, IceBolt}) {
        const Ref<Projectile> projectile = provider->CreateOrGet(variant);
        Fly(projectile, target);
        // Height is dropped from the projectile's position because it comes from a muzzle 1 above
        // the ground. The allowance is just over the 0.3 passed at launch.
        EXPECT_LT(distance(Flat(projectile->GetTransform().Position()), target->GetPosition()), 0.31f);
        EXPECT_NEAR(YawOf(projectile->View().GetTransform().Forward()), 45, 1);
        // The expected total grows by 20 with each variant, since the same target takes all three
        // shots: 20, 40, 60.
        EXPECT_EQ(DamageTaken(target), hurt += 20) << "as launched";
        EXPECT_FALSE(projectile->IsTaken());
    }
}

TEST_F(OldTower, WithBonusDataAFollowerHurtsAnAreaAndComesBackWithoutItsEffects) {
    Arm();
    Weapon().AddProjectileFactor(Fireball, PropertyType::Damage, 0.5f);
    Weapon().AddProjectileValue(Fireball, PropertyType::Radius, 2);
    const EnemyRef target = Dummy({0, 0, 6});
    const EnemyRef neighbour = Dummy({2, 0, 6});
    const EnemyRef bystander = Dummy({0, 0, 12});
    const Ref<Projectile> projectile = provider->CreateOrGet(Fireball);
    // The burn's two possible durations are both 0.1, so the result does not depend on the roll.
    projectile->AddEffect(std::make_shared<BurnEffect>(flames, 0.1f, 1, 0.1f, 0, 0.1f));
    Fly(projectile, target);
    // The hit is 20 * 1.5 = 30 and the burn adds a tenth of it, 3. The radius of 0.5 + 2 = 2.5
    // takes in the neighbour 2 units away.
    EXPECT_EQ(DamageTaken(target), 33);
    EXPECT_EQ(DamageTaken(neighbour), 33);

    // Getting the same instance back is what makes the next shot meaningful: 30 and not 33 shows
    // that the burn was dropped on its return.
    ASSERT_EQ(provider->CreateOrGet(Fireball), projectile);
    Fly(projectile, bystander);
    EXPECT_EQ(DamageTaken(bystander), 30);
}

TEST_F(OldTower, WithBonusDataABouncerHitsItsCountOrUntilNoOtherIsInRange) {
    Arm();
    Weapon().AddProjectileValue(MagicBoltBlue, PropertyType::Count, 3);
    const EnemyRef first = Dummy({0, 0, 6});
    const EnemyRef second = Dummy({3, 0, 6});
    Fly(provider->CreateOrGet(MagicBoltBlue), first);
    // Three hits go to first, second and first again, as the two stand 3 apart and the bouncer's
    // range is 4.
    EXPECT_EQ(DamageTaken(first), 40);
    EXPECT_EQ(DamageTaken(second), 20);

    Kill(second);
    Fly(provider->CreateOrGet(MagicBoltBlue), first);
    // With the second one dead there is no other to go to, so a single hit of 20 is added and the
    // bolt returns with hits to spare.
    EXPECT_EQ(DamageTaken(first), 60);
    EXPECT_EQ(provider->GetPool(MagicBoltBlue).TakenCount(), 0);
    EXPECT_TRUE(StepUntil([] { return !FindInScene<HitVfx>(); }, 1));
}

TEST_F(OldTower, WithItsInputsATowerFiresVolleysAtTheClosestInRange) {
    Arm();
    Weapon().AddProjectilesCount(1);
    Weapon().AddTargetsCount(1);
    Weapon().AddShootDelay(0.1f);
    Single<TowerBonusData>().IncreaseFactor(PropertyType::Damage, 1);
    Single<TowerBonusData>().ActiveProjectileEffects["Stun"] = std::make_shared<StunEffect>(flames, 99, 9);
    const EnemyRef near = Dummy({0, 0, 5});
    const EnemyRef far = Dummy({3, 0, 9});
    // The ladder's radius of 4 and the multiplier of 2 give a range of 8. The far dummy stands
    // about 9.5 from the origin, so the extra target finds nobody and both projectiles go to the
    // near one.
    const auto tower = Build(R"("legacy::ProjectileProviderOld": {"projectilesCollection": {"projectiles": [
        {"variant": "Fireball", "prefab": "Follow.json"}]}},)");
    const auto health = tower->Owner().GetInChildren<battlefield::Health>();
    // Done after the bonuses and the dummies are in place, because the tower begins to fire by
    // itself from here on.
    health->Initialize(100);
    Wait(2);
    // A projectile does 10 * 2 = 20 and a volley has two, which makes 40. At half a volley a
    // second, each wait of 2 seconds holds one volley.
    EXPECT_EQ(DamageTaken(near), 40);
    EXPECT_FALSE(near->EffectsContainer()->Effects().empty());
    Wait(2);
    EXPECT_EQ(DamageTaken(near), 80);
    EXPECT_EQ(DamageTaken(far), 0);
}

TEST_F(OldTower, AShotReadsTheRecordOfWhoeverLaunchedItAndNoneOnceBackInItsPool) {
    // This is the tower's record. The one made next is separate and has a factor of 1, so the
    // damage tells which of them a shot has read.
    Weapon().AddProjectileFactor(Fireball, PropertyType::Damage, 0.5f);
    const auto range = std::make_shared<TowerBonusData>();
    range->TowerWeapon.AddProjectileFactor(Fireball, PropertyType::Damage, 1);
    const Ref<Tower> tower = Build();
    provider = tower->Owner().Get<ProjectileProviderOld>();
    const EnemyRef target = Dummy({0, 0, 6});

    const Ref<Projectile> shot = provider->CreateOrGet(Fireball);
    shot->SetTowerBonus(range);
    Fly(shot, target);
    EXPECT_EQ(DamageTaken(target), 40) << "20, doubled by the range's record";

    tower->Start(tower->Attack(target));
    // The shot is still in its pool when the attack starts. Without waiting for it to be taken
    // first, the next line would pass at once, before anything was fired.
    ASSERT_TRUE(StepUntil([&] { return shot->IsTaken(); }));
    ASSERT_TRUE(StepUntil([&] { return !shot->IsTaken(); }));
    EXPECT_EQ(DamageTaken(target), 40 + 15) << "the ladder's 10, and half of it again by the tower's record";

    // The pool hands out the same shot, so a record left on it would give 30 here instead of 20.
    ASSERT_EQ(provider->CreateOrGet(Fireball), shot);
    Fly(shot, target);
    EXPECT_EQ(DamageTaken(target), 55 + 20) << "as launched";
}

TEST_F(OldTower, OnlyExplosionsAreScaledAndABouncersOutlastIt) {
    Provide();
    const Ref<Projectile> bouncer = provider->CreateOrGet(MagicBoltBlue);
    bouncer->Start(bouncer->View().Damage(2, DamageViewEffect::Default));
    EXPECT_EQ(FindInScene<HitVfx>()->GetTransform().LocalScale(), Vec3(1));
    // Lets the first hit's view disappear, so that the search below can find only the explosion's.
    Wait(0.6);
    bouncer->Start(bouncer->View().Damage(2, DamageViewEffect::Explosion));
    bouncer->Clear();
    // The view is there 2.9 seconds after the explosion and gone 0.2 later, although its bouncer
    // was cleared at the start.
    Wait(2.9);
    EXPECT_EQ(FindInScene<HitVfx>()->GetTransform().LocalScale(), Vec3(2));
    Wait(0.2);
    EXPECT_FALSE(FindInScene<HitVfx>());

    ProjectileView& fireball = provider->CreateOrGet(Fireball)->View();
    Start(fireball.Damage(3, DamageViewEffect::Explosion));
    // The fireball's explosion is a child of its own view, unlike the bouncer's, which is looked
    // up in the scene.
    const Ref<SceneObject> explosion = fireball.Owner().Children().back();
    EXPECT_EQ(explosion->GetTransform().LocalScale(), Vec3(3));
    EXPECT_TRUE(explosion->Get<ParticleSystem>()->IsEmitting());
    // A value that the enumeration does not name is logged as an error and does not throw.
    Start(fireball.Damage(3, static_cast<DamageViewEffect>(2)));
    EXPECT_EQ(TakeErrors("viewEffect"), 1);
}

TEST_F(OldTower, ARollPassesUpToAndIncludingTheChance) {
    const EnemyRef enemies[] = {Dummy({-3, 0, 5}), Dummy({0, 0, 5}), Dummy({3, 0, 5}),
                                Dummy({-3, 0, 9}), Dummy({0, 0, 9}), Dummy({3, 0, 9})};
    for (const int roll : {0, 1}) {
        // Roll 0 meets the chance of 0 and freezes the enemy outright. Roll 1 is above it, so that
        // enemy is only slowed.
        Apply(std::make_shared<FreezeEffect>(flames, 0.5f, 1, 0, 1), enemies[roll], roll);
        // The chance is 0 again: roll 0 stuns and roll 1 leaves the enemy without an effect.
        Apply(std::make_shared<StunEffect>(flames, 0, 1), enemies[2 + roll], roll);
        Apply(std::make_shared<BurnEffect>(flames, 0.9f, 0.5f, 0.25f, 30, 1.9f), enemies[4 + roll],
              30 + roll);
    }
    EXPECT_TRUE(Suffers<battlefield::StunEnemyEffect>(enemies[0]));
    EXPECT_TRUE(Suffers<battlefield::SlownessEffect>(enemies[1]));
    EXPECT_TRUE(Suffers<battlefield::StunEnemyEffect>(enemies[2]));
    EXPECT_TRUE(enemies[3]->EffectsContainer()->Effects().empty());
    Wait(2.5);
    // A burn tick is a quarter of 20, so 5, once at the start and then each 0.5 seconds. Roll 30
    // passes the chance of 30 and burns for 1.9 seconds, four ticks; roll 31 burns for 0.9, two
    // ticks.
    EXPECT_EQ(DamageTaken(enemies[4]), 20);
    EXPECT_EQ(DamageTaken(enemies[5]), 10);
}

TEST_F(OldTower, AnEffectsViewGoesWhenItEndsKillsOrIsRefused) {
    const auto burn = std::make_shared<BurnEffect>(flames, 0.5f, 1, 1, 0, 0.5f);
    const auto isViewLeft = [] { return bool(FindInScene<battlefield::EffectVFXViewInstance>()); };
    Apply(burn, Dummy({0, 0, 5}), 0);
    Step();
    EXPECT_TRUE(isViewLeft());
    Wait(1.2);
    EXPECT_FALSE(isViewLeft());

    const EnemyRef weakling = Dummy({3, 0, 5}, 1);
    // The first tick lands within the call and is more than the 1 health of this enemy. Applying
    // the burn again meets a dead target, and neither call may leave a view behind.
    Apply(burn, weakling, 0);
    ASSERT_FALSE(weakling->IsAlive());
    Apply(burn, weakling, 0);
    Step();
    EXPECT_FALSE(isViewLeft());
}

}  // namespace
