/*
 * Applies bonus changes to bare parameter objects and reads the fields back, without a scene or a
 * tower. Percents multiply the present value and counts are added, so repeated bonuses build on
 * each other. Changes of the wrong type and unknown look names are logged instead of thrown.
 */
#include "Game/Casting/AutoTower/Spells/SpellParams.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerParams.h"
#include "Support/EngineTest.h"

namespace {

using namespace casting;
using SpellBonusChanges = support::EngineTest;

TEST_F(SpellBonusChanges, PercentsCompoundAndPenetrationsAdd) {
    SpellProjectileParams params;
    params.damage = 100;
    params.penetrations = 1;
    SpellProjectileParamsChanges changes;
    changes.damagePercents = 10;
    changes.flySpeedPercents = 50;
    changes.penetrations = 2;
    params.Plus(changes);
    params.Plus(changes);
    // Each bonus works on the result of the last: 100, then 110, then 121. A speed of 0 stays 0
    // whatever the percent, and the penetrations go 1, 3, 5.
    EXPECT_FLOAT_EQ(params.damage, 121);
    EXPECT_EQ(params.flySpeed, 0);
    EXPECT_EQ(params.penetrations, 5);
}

TEST_F(SpellBonusChanges, TheLogsDamagePercentAlsoRaisesItsFallAndTheBlocksRadiusGrowsTwice) {
    SpikyLogParams log;
    log.damage = 10;
    log.fallDamage = 50;
    log.speed = 4;
    SpikyLogParamsChanges heavier;
    heavier.damagePercents = 20;
    heavier.speedPercents = 25;
    log.Plus(heavier);
    EXPECT_FLOAT_EQ(log.damage, 12);
    EXPECT_FLOAT_EQ(log.fallDamage, 60);
    EXPECT_FLOAT_EQ(log.speed, 5);

    IceBlockParams block;
    block.damageRadius = 2;
    IceBlockParamsChanges wider;
    wider.fallDamageRadiusPercents = 50;
    wider.damageRadiusPercents = 100;
    block.Plus(wider);
    // Both percents act on the one radius, in turn: 2 * 1.5 * 2 = 6.
    EXPECT_FLOAT_EQ(block.damageRadius, 6);
}

TEST_F(SpellBonusChanges, ChangesForAnotherSpellAreRefusedWhole) {
    BeamParams beam;
    beam.damage = 10;
    MovingSpellParamsChanges changes;
    changes.damagePercents = 50;
    beam.Plus(changes);
    // Even the damage percent, which a beam could use, is left out.
    EXPECT_EQ(beam.damage, 10);
    EXPECT_EQ(TakeErrors("Wrong type: MovingSpellParamsChanges."), 1);
}

TEST_F(SpellBonusChanges, ATowerKeepsItsLookUnlessAKnownOneIsNamed) {
    SpellTowerParams params{.cooldown = 5, .range = 10, .maxRange = 12};
    params.Plus({.cooldownPercents = -20, .rangePercents = 50, .spellVariant = "SpikyLog_Fire"});
    params.Plus({.addTargetsCount = 1});
    // Only the unknown look is dropped; the two extra shots of the same change still count.
    params.Plus({.addShootsCount = 2, .spellVariant = "Plaid"});
    EXPECT_EQ(TakeErrors("Failed to parse SpellVariant: Plaid"), 1);
    EXPECT_EQ(params.spellVariant, SpellVariant::SpikyLog_Fire);
    EXPECT_FLOAT_EQ(params.cooldown, 4);
    EXPECT_FLOAT_EQ(params.range, 15);
    // The range bonus leaves the wider limit alone, so the range of 15 may now exceed it.
    EXPECT_EQ(params.maxRange, 12);
    EXPECT_EQ(params.targetsCount, 2);
    EXPECT_EQ(params.shootsCount, 3);
}

}  // namespace
