/*
 * Checks the damage formula, the tables linking spells, elements and icons, and the area hits that
 * apply damage to colliders. The formula tests need no battle, while the area tests put dummies in
 * the scene, strike around a point and compare the health lost. Hit uses a fixed base damage of
 * 100, so the losses read as percentages.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Game/Battlefield/Damage/DamageHolder.h"
#include "Game/Battlefield/Damage/DamageTypeConfig.h"
#include "Game/Battlefield/Damage/DamageTypeUIInfoCollection.h"
#include "Game/Battlefield/Damage/DistanceDamageConfig.h"
#include "Game/Battlefield/GameUnits/EnemiesHelper.h"
#include "Support/GameBattleTest.h"

namespace {

using namespace battlefield;
using namespace testing;
using enum DamageType;

using DamageFormula = support::EngineTest;

TEST_F(DamageFormula, TakesEachTermOnItsOwnBase) {
    DamageHolder rules;
    rules.AddElementDamage(Fire, 4);
    rules.AddElementDamage(Fire, 6);
    rules.AddHealthDependentDamage({.HealthPercents = 50, .DamagePercents = 20, .IsLess = false});
    rules.AddHealthDependentDamage({.HealthPercents = 50, .DamagePercents = 7, .IsLess = true});
    // Negative numbers are resistances and positive ones add damage: Fire is halved, Ice would
    // fall below zero and Air gains half.
    const Weaknesses weaknesses{{Fire, -50}, {Ice, -150}, {Air, 50}};

    // The two Fire bonuses add up to 10 percent and do not touch other elements. The INT_MAX row
    // must be capped instead of overflowing.
    const struct {
        DamageType type;
        int damage;
        float healthPercents;
        int additionalPercents;
        int expected;
    } cases[] = {
        {Fire, 100, 40, 0, 65},     // (100 + 10 + 20) halved
        {Fire, 100, 40, 100, 130},  // the additional percents come last
        {Arcana, 100, 60, 0, 107},  // `IsLess` is for units above the threshold
        {Arcana, 100, 50, 0, 100},  // at the threshold neither side applies
        {Ice, 100, 50, 0, 0},       // a resistance never heals
        {Air, 5, 50, 0, 7},         // 2.5 rounds down to even
        {Air, 7, 50, 0, 11},        // 3.5 rounds up to even
        {Air, INT_MAX, 40, 50, INT_MAX},
    };
    for (const auto& hit : cases) {
        EXPECT_EQ(rules.CalculateDamage(weaknesses, hit.type, hit.damage, hit.healthPercents,
                                        hit.additionalPercents),
                  hit.expected);
    }
}

TEST_F(DamageFormula, EverySpellIsListedUnderItsElementWhichHasAnIcon) {
    const auto icons = engine::LoadAsset<DamageTypeUIInfoCollection>("configs/battle/DamageTypes.json");
    for (const boot::SpellId spell : engine::EnumValues<boot::SpellId>()) {
        const DamageType element = DamageTypeConfig::GetDamageTypeForSpellDetails(spell);
        EXPECT_EQ(engine::Contains(DamageTypeConfig::GetInfoSpellsByDamageType(element), spell),
                  spell != boot::SpellId::Undefined);
        EXPECT_EQ(icons->GetDamageTypeInfo(element).damageType, element);
    }

    // With one entry left the lookup for Ice finds nothing, so it logs an error and returns the
    // Default entry.
    icons->damagePairs.resize(1);
    EXPECT_EQ(icons->GetDamageTypeInfo(Ice).damageType, Default);
    EXPECT_EQ(TakeErrors("Damage type not found for Ice returning default"), 1);
}

class AreaDamage : public support::BattleTest {
protected:
    static std::vector<EnemyRef> Hit(IDamageProvider& provider, engine::Vec3 center,
                                     std::string_view tag = "Enemy",
                                     std::vector<engine::Ref<Health>> excludes = {}) {
        return EnemiesHelper::GetEnemiesFromColliders(
            provider.MakeDamage(center, 4, 100, Fire, tag, TargetTagConstants::EnemyLayerMask(), excludes));
    }
};

// Three slots go to the dead, the excluded and the hit unit, so the first two use up space without
// being damaged and the unit beyond is missed. The tag is compared by case: "enemy" finds no one.
TEST_F(AreaDamage, SkipsTheDeadTheExcludedAndWhatDoesNotFitTheBuffer) {
    const EnemyRef dead = Dummy({0, 0, 8}), excluded = Dummy({0, 0, 9}), hit = Dummy({0, 0, 10}),
                   beyond = Dummy({0, 0, 11});
    Kill(dead);
    RangeDamageProvider provider(3);

    EXPECT_THAT(Hit(provider, {0, 0, 8}, "enemy"), IsEmpty());
    EXPECT_THAT(Hit(provider, {0, 0, 8}, "Enemy", {excluded->Health()}), ElementsAre(hit));
    EXPECT_EQ(DamageTaken(hit), 100);
    EXPECT_EQ(DamageTaken(excluded) + DamageTaken(beyond), 0);
}

// The collider sits on a child whose HealthPart points to its parent, so the parent loses the
// health: 150 - 100 = 50.
TEST_F(AreaDamage, ReachesAUnitThroughItsPart) {
    const auto health = Spawn<Health>(R"({"battlefield::Health": {}, "children": [
        {"tag": "Enemy", "layer": "Enemy", "engine::SphereCollider": {}, "battlefield::HealthPart": {"healthOwner": ".."}}]})");
    health->Initialize(150);
    health->SetHealthLocked(false);
    RangeDamageProvider provider(3);

    Hit(provider, {});
    EXPECT_EQ(health->CurrentHealth(), 50);
}

// The depth runs from the provider's z of -1 to the centre's 15, which is 16. The change is 10 -
// 12.4 = -2.4 percent, and 97.6 rounds to 98. Both units lose the same because their own distance
// does not count.
TEST_F(AreaDamage, FallsOffWithTheDepthOfTheCentre) {
    const auto config = std::make_shared<DistanceDamageConfig>();
    DistanceDamageProvider provider(5, {3, 2, -1}, config);
    const EnemyRef nearer = Dummy({0, 0, 13}), farther = Dummy({0, 0, 17});

    Hit(provider, {0, 0, 15});
    EXPECT_EQ(DamageTaken(nearer), 98);  // 10 - 3.1 * sqrt(16) percent, rounded up
    EXPECT_EQ(DamageTaken(farther), 98);
    // At depth 0 the full 10 percent bonus applies, and the sideways offset changes nothing.
    EXPECT_EQ(provider.CalculateDamage({-4, 0, -1}, 100), 110);
}

}  // namespace
