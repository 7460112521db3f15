// The rules of the modules, on hits that are handed straight to a tower, and the records of their configs.
#include <fmt/format.h>

#include "Engine/Assets/AssetLibrary.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/SpellEffectCollectionConfig.h"
#include "Game/Casting/AutoTower/Modules/DamageModules.h"
#include "Game/Casting/AutoTower/Modules/ModuleConfig.h"
#include "Game/Casting/AutoTower/Modules/ModuleFactory.h"
#include "Game/Casting/AutoTower/Modules/SubMissileModule.h"
#include "Game/Casting/AutoTower/Projectiles/ProjectileProvider.h"
#include "Game/Casting/SpellRangeTest.h"

namespace {

using namespace casting;
using boot::SpellId;
using support::Ordeal;
using testing::ElementsAre;
using testing::IsEmpty;

// The module texts are a kind followed by JSON fields. Those that end in a comma are left open,
// and the test must append at least one more field; Blast is complete as it stands.
const std::string Burn = R"(Fire "burningDuration": 1, "burningCooldown": 1, "damagePercents": 10, )";
const std::string Slow =
    R"(Slowness "slownessDuration": 1, "slownessDamageCooldown": 1, "damagePercents": 10, )";
const std::string Blast = R"(Explosion "explosionRadius": 1, "explosionDamagePercents": 10)";
const std::string Shards = R"(SubMissile "flySpeed": 10, "hitsLimit": 1, )";

class Modules : public support::SpellRangeTest {
protected:
    /// A tower with only these modules, and an enemy of its own.
    Ordeal& Prepare(const std::vector<std::string>& modules, int health = DummyHealth) {
        Arm(SpellId::Thunderbolt);
        // Drops the modules the tower was armed with, so the losses come only from those listed by
        // the test.
        tower->ModuleProcessor() = ModuleProcessor(Context());
        for (const std::string& module : modules) {
            AddModule(module);
        }
        // Each enemy stands 2 units behind the one before: the first at z 2, the second at z 4.
        return Stand({0, 2 + 2.f * ordeals.size()}, health);
    }

    // Hands the hit to the spell without any flight. The hit itself costs the enemy nothing: its
    // SpellDamage of 100 is only the base of the modules' percentages, so 10 percent reads as a
    // loss of 10. The transform passed as the source is the enemy's own.
    void Hit(EnemyRef enemy, int hitsCount = 1, std::vector<ModuleType> denied = {}) {
        tower->Spell().FireHit({{enemy},
                                enemy->GetTransform(),
                                SpellDamage,
                                battlefield::DamageType::Arcana,
                                hitsCount,
                                denied});
    }

    std::vector<int> LossesOfAHit(const std::vector<std::string>& modules, int health = DummyHealth,
                                  std::vector<ModuleType> denied = {}) {
        Ordeal& ordeal = Prepare(modules, health);
        Hit(ordeal.enemy, 1, denied);
        WaitUntilCalm();
        // The losses are copied before the kill and the clearing, because the record they belong
        // to goes away with ordeals. Clearing also puts the next enemy back at z 2.
        std::vector<int> losses = ordeal.losses;
        Kill(ordeal.enemy);
        ordeals.clear();
        return losses;
    }

    /// Takes 10 points a percent from an enemy of 1000 whenever a parent of that kind runs it.
    static std::string Witness(const std::string& parents, int percents = 1) {
        // The parents are pasted into the array as written, so they bring their own quotes. An
        // empty text gives a witness without a parent, which runs on the hit itself.
        return R"(RelativeDamage "chancePercents": 100, "relativeFromMaxHealth": "True", "damagePercents": )" +
               std::to_string(percents) + R"(, "ParentModules": [)" + parents + "]";
    }
};

TEST_F(Modules, EachKindComparesItsChanceInItsOwnWay) {
    // With a roll of 30, Fire and Slowness pass at a chance of 30 and fail at 29, while
    // CriticalDamage needs 31. Stun runs its inner modules even at 0. Where the parent passes, one
    // 10 is the witness and the other number the module's own damage. The long burn is different:
    // its witness names a Stun that is not there and is dropped, so both tens are ticks of a burn
    // of 2 seconds.
    const std::vector<std::tuple<std::string, std::string, std::vector<int>>> cases = {
        {Burn + R"("burnChance": 30)", R"("Fire")", {10, 10}},
        {Burn + R"("burnChance": 29)", R"("Fire")", {}},
        {Burn + R"("burnChance": 30, "longBurnChance": 30, "longBurnDuration": 2)", R"("Stun")", {10, 10}},
        {Slow + R"("slownessChance": 30)", R"("Slowness")", {10, 10}},
        {Slow + R"("slownessChance": 29)", R"("Slowness")", {}},
        {R"(Stun "stunChance": 0)", R"("Stun")", {10}},
        {R"(CriticalDamage "damagePercents": 50, "chancePercents": 31)", R"("CriticalDamage")", {10, 50}},
        {R"(CriticalDamage "damagePercents": 50, "chancePercents": 30)", R"("CriticalDamage")", {}},
        {R"(RelativeDamage "damagePercents": 50, "chancePercents": 30)", R"("RelativeDamage")", {}},
        {R"(InstantKill "chancePercents": 0)", R"("InstantKill")", {}},
        {Shards + R"("count": 1)", R"("SubMissile")", {}},
    };
    dice->roll = 30;
    for (const auto& [module, parent, losses] : cases) {
        EXPECT_EQ(LossesOfAHit({module, Witness(parent)}), losses) << module;
    }
}

TEST_F(Modules, ADeniedKindSkipsItsInnerModulesButRelativeDamageIgnoresDenial) {
    // Denial silences both the blast and the witness inside it, so not even one loss is left.
    EXPECT_THAT(LossesOfAHit({Blast, Witness(R"("Explosion")")}, 1000, {ModuleType::Explosion}), IsEmpty());
    EXPECT_THAT(LossesOfAHit({Witness("")}, 1000, {ModuleType::RelativeDamage}), ElementsAre(10));
}

TEST_F(Modules, RelativeDamageRoundsToEvenAndCanKillSpares) {
    const std::string wound = R"(RelativeDamage "chancePercents": 100, "damagePercents": )";
    // Half of 5 is 2.5, which goes to the even 2 and not to 3.
    EXPECT_THAT(LossesOfAHit({wound + "50"}, 5), ElementsAre(2));
    EXPECT_THAT(LossesOfAHit({wound + "100"}, 4), ElementsAre(4));
    // The two records merge into one of 50 + 50 = 100 percent. That would take all 4 points, but
    // with canKill at True one is left, so the loss is 3. NoChanges keeps the True of the first
    // record.
    EXPECT_THAT(
        LossesOfAHit({wound + R"(50, "canKill": "True")", wound + R"(50, "canKill": "NoChanges")"}, 4),
        ElementsAre(3));
}

TEST_F(Modules, ABossCannotBeKilledOutrightAndLosesItsOwnShare) {
    Prepare({R"(InstantKill "chancePercents": 100)",
             R"(RelativeDamage "chancePercents": 100, "damagePercents": 90, "bossDamagePercents": 10)"});
    const EnemyRef boss = Fighter({0, 0, 15}, battlefield::EnemyVariant::OrcElite);
    Hit(boss);
    // The boss loses 10 percent and not the 90 meant for others, and the certain InstantKill
    // leaves him alive. The tolerance of 1 absorbs the rounding.
    EXPECT_NEAR(DamageTaken(boss), boss->Health()->MaxHealth() / 10.0, 1);
}

TEST_F(Modules, AStunIsNeverRenewed) {
    const EnemyRef enemy = Prepare({R"(Stun "stunChance": 100, "stunDuration": 1)"}).enemy;
    Hit(enemy);
    Wait(0.7);
    Hit(enemy);
    // The clock now stands at 1.2. The first stun ended at 1, while one renewed at 0.7 would last
    // until 1.7 and still hold its view.
    Wait(0.5);
    EXPECT_EQ(Context().EffectProvider()->TakenCount(), 0);
}

TEST_F(Modules, APushShowsItsViewOnTheEnemyAndGoesForwardFromUnderfoot) {
    const Ordeal& ordeal = Prepare({R"(Displacement "pushDistancePerSecond": 8, "seconds": 0.3)"});
    Hit(ordeal.enemy);
    // The view is searched among the enemy's children, so one placed elsewhere in the scene would
    // not count.
    EXPECT_TRUE(ordeal.enemy->Owner().GetInChildren<battlefield::EffectVFXViewInstance>());
    Wait(0.25);
    // The source of the hit is the enemy's own transform, so there is no direction between the two
    // and the push goes toward larger z. At 8 units a second it could cover 2 in this time; 0.3 is
    // enough to show the direction.
    EXPECT_GT(ordeal.enemy->GetPosition().z, ordeal.place.z + 0.3f);
}

TEST_F(Modules, ABurnThatKillsAtOnceLeavesNoViewBehind) {
    // The first tick is worth 10, but only the 5 points that were left are recorded.
    EXPECT_THAT(LossesOfAHit({Burn + R"("burnChance": 100)"}, 5), ElementsAre(5));
}

TEST_F(Modules, AMissingViewCostsTheEffectButNotTheDamage) {
    // Empties the loaded collection itself, so no kind finds a view for the rest of the test.
    engine::LoadAsset<battlefield::SpellEffectCollectionConfig>("configs/modules/SpellEffects.json")
        ->spellEffects.clear();
    // The damage of a burn comes from its running effect, so without the view there is none. The
    // slowdown below still deals its 10.
    EXPECT_THAT(LossesOfAHit({Burn + R"("burnChance": 100)"}), IsEmpty());
    EXPECT_THAT(LossesOfAHit({Slow + R"("slownessChance": 100)"}), ElementsAre(10));
    EXPECT_THAT(LossesOfAHit({Blast, Witness(R"("Explosion")")}), ElementsAre(10));
    LossesOfAHit({R"(Displacement "pushDistancePerSecond": 8, "seconds": 0.3)"});
    EXPECT_EQ(TakeErrors("Failed to create EffectVFXViewInstance for variant Undefined"), 3);
    TakeErrors("Undefined");  // the provider's own complaints
}

TEST_F(Modules, SubMissilesComeOnlyFromTheFirstHitsAndNeedACount) {
    const EnemyRef enemy = Prepare({Shards + R"("count": 0)"}).enemy;
    Hit(enemy);
    // A count of 0 is reported as an error on the hit, not when the module is added.
    EXPECT_EQ(TakeErrors("count"), 1);

    // Merges into the first record: the count becomes 0 + 4 = 4, while the speed and the hits
    // limit still come from there.
    AddModule(R"(SubMissile "count": 4, "flyPattern": "Undefined")");
    // A hit numbered 2 is past the limit of 1 and launches nothing; the same module launches all
    // four on hit number 1.
    Hit(enemy, 2);
    EXPECT_EQ(Context().ProjectileProvider()->TakenCount(), 0);
    Hit(enemy, 1);
    EXPECT_EQ(Context().ProjectileProvider()->TakenCount(), 4);
}

TEST_F(Modules, PickingOneRecordAgainAddsItOnceEachTime) {
    Prepare({});
    ModuleProcessor& processor = tower->ModuleProcessor();
    CriticalDamageModuleData record;
    record.chancePercents = 10;
    for (int pick = 0; pick < 3; ++pick) {
        processor.AddModule(
            engine::FindInScene<ModuleFactory>()->Create(record, SpellId::Fireball, processor));
    }
    // Three picks of 10 make 30. If the processor kept the caller's record instead of a copy, it
    // would be added to itself and go 10, 20, 40, and the record would change as well.
    EXPECT_EQ(processor.TryGetModule(ModuleType::CriticalDamage)
                  .Cast<CriticalDamageModule>()
                  ->Data()
                  .chancePercents,
              30);
    EXPECT_EQ(record.chancePercents, 10);
}

TEST_F(Modules, AnInnerModuleGoesUnderEveryParentAndIsDroppedWithoutOne) {
    const std::string stun = R"(Stun "stunChance": 0)";
    const std::string blastInStun = Blast + R"(, "ParentModules": ["Stun"])";
    const std::string witness = Witness(R"("Explosion")");
    // Order matters: the witness comes before any explosion exists, finds no parent and is
    // dropped, so the only loss is the blast's.
    EXPECT_THAT(LossesOfAHit({witness, Blast}), ElementsAre(10));
    // One explosion is at the top and one inside the stun, and the witness goes under both. Each
    // branch gives the blast's 10 and then the witness's 10.
    EXPECT_THAT(LossesOfAHit({Blast, stun, blastInStun, witness}), ElementsAre(10, 10, 10, 10));
    // Both branches share the witness, so the second is merged into it twice.
    EXPECT_THAT(LossesOfAHit({Blast, stun, blastInStun, witness, witness}), ElementsAre(10, 30, 10, 30));
    // The lookup covers modules at the top only, and here the witness exists just inside the
    // explosions.
    EXPECT_FALSE(tower->ModuleProcessor().TryGetModule(ModuleType::RelativeDamage));
}

TEST_F(Modules, AModuleIsNeverNestedInsideItself) {
    // Looking for relative damage under the explosion, the witness comes upon itself.
    EXPECT_THAT(LossesOfAHit({Blast, Witness(R"("Explosion", "RelativeDamage")")}), ElementsAre(10, 10));
}

TEST_F(Modules, UnderASharedParentEachInnerModuleCountsOncePerBranchInEitherOrder) {
    // Both explosions share the outer witness, so each of the inner ones reaches it twice.
    const std::string stun = R"(Stun "stunChance": 0)";
    const std::string blastInStun = Blast + R"(, "ParentModules": ["Stun"])";
    const std::string one = Witness(R"("RelativeDamage")", 1);
    const std::string two = Witness(R"("RelativeDamage")", 2);
    for (const auto& [first, second] : {std::pair(one, two), std::pair(two, one)}) {
        // Each branch gives 10 for the blast, 10 for the outer witness and 60 for the inner one.
        // The inner records merge, and each counts twice: 2 * (1 + 2) = 6 percent of 1000. As this
        // is a sum, swapping the two changes nothing.
        EXPECT_THAT(LossesOfAHit({Blast, stun, blastInStun, Witness(R"("Explosion")"), first, second}),
                    ElementsAre(10, 10, 60, 10, 10, 60));
    }
}

TEST_F(Modules, AnExplosionsRecordHasTheExplosionTypeWhateverItsAssetNames) {
    for (const battlefield::DamageType named : engine::EnumValues<battlefield::DamageType>()) {
        const std::string path = fmt::format("Blast{}.json", engine::EnumName(named));
        // The doubled braces are how fmt writes single ones. Each damage type gets a path of its
        // own, so no load can return the record of another.
        AddFile(path, fmt::format(R"({{"type": "casting::ExplosionModuleConfig",
            "data": {{"damageType": "{}", "explosionRadius": 2, "ParentModules": ["Stun"]}}}})",
                                  engine::EnumName(named)));
        const auto record =
            std::dynamic_pointer_cast<ExplosionModuleData>(engine::LoadAsset<ModuleConfig>(path)->GetData());
        ASSERT_TRUE(record) << path;
        // The type named in the asset is overridden, while the radius and the parents are taken
        // from it.
        EXPECT_EQ(record->damageType, battlefield::DamageType::Explosion) << path;
        EXPECT_EQ(record->explosionRadius, 2) << path;
        EXPECT_THAT(record->ParentModules, ElementsAre(ModuleType::Stun)) << path;
    }
}

TEST_F(Modules, EveryKindHasItsViewOrMissileForEverySpell) {
    const auto views =
        engine::LoadAsset<battlefield::SpellEffectCollectionConfig>("configs/modules/SpellEffects.json");
    for (const SpellId spell : engine::EnumValues<SpellId>()) {
        if (spell == SpellId::Undefined) {
            continue;
        }
        EXPECT_TRUE(
            Context().ProjectileProvider()->CreateOrGet(ModuleFactory::GetSubMissileVariant(spell), {}));
        for (const ModuleType kind : engine::EnumValues<ModuleType>()) {
            // SubMissile shows itself through the missile checked above, and RelativeDamage is
            // left out because it has no view to look for.
            if (kind != ModuleType::Undefined && kind != ModuleType::SubMissile &&
                kind != ModuleType::RelativeDamage) {
                EXPECT_TRUE(Context().EffectProvider()->CreateOrGet<battlefield::EffectVFXViewInstance>(
                    views->GetViewTemplate(kind, spell)))
                    << engine::EnumName(kind) << " of " << engine::EnumName(spell);
            }
        }
    }
}

}  // namespace
