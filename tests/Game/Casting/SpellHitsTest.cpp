// One cast of each spell, and of each kind of module, at real enemies in the spell range.
#include "Engine/Core/Time.h"
#include "Game/Casting/SpellRangeTest.h"

namespace {

using namespace casting;
using boot::SpellId;
using testing::ElementsAre;
using testing::IsEmpty;

/// A standing enemy and what is to happen to it.
struct Victim {
    engine::Vec2 place;                                     // x and z
    testing::Matcher<std::vector<int>> losses = IsEmpty();  // of health, hit by hit
    // 1 means that it was never slowed, 0 that it stood still at some moment.
    float slowest = 1;                                      // the least share of its speed that it had
    // Left unset, the movement is not checked at all, which differs from a stated false.
    std::optional<bool> isPushed;
};

/// The spell deals 100 and every enemy has 1000. It is aimed at the first victim.
struct Case {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    std::string name;
    SpellId spell;
    std::vector<Victim> victims;
    std::vector<std::string> modules;  // see `AddModule`
    // Changes the parameters of the finished spell in place, after the modules have been added. It
    // may be empty.
    std::function<void(SpellParams&)> tune;
    // What the loaded dice show, held within the range asked for: from a range of 0 to 100 with
    // the end left out, the default gives 99 and a roll of 0 gives 0.
    int roll = 99;
};

// The cast to a reference throws when the spell has other parameters, so each of these functions
// fits only cases of its own spell. Two penetrations make three hits: the enemies at 5, 7.5 and 10
// are hurt, the one at 12.5 is not.
void Penetrate(SpellParams& params) {
    dynamic_cast<SpellProjectileParams&>(params).penetrations = 2;
}

void StrikeWideForAHalf(SpellParams& params) {
    params.damageRadius = 2;
    // The dice's constant half picks the middle of this span, 0.5, so a damage of 100 becomes 50.
    dynamic_cast<ThunderboltParams&>(params).randomDamageModificatorFromTo = {0.25f, 0.75f};
}

void ChillForThreeTicks(SpellParams& params) {
    auto& ice = dynamic_cast<IceBlockParams&>(params);
    // Both halves are chosen for their rounding to the even neighbour: 7.5 is lost as 8 and 12.5
    // as 12.
    ice.damage = 7.5f;
    ice.fallDamage = 12.5f;
    ice.damageRadius = 2;
    ice.damageCooldown = 1;
    // Ticks at 0, 1 and 2 seconds fit into 2.5, which makes three losses of 8 beside the one of 12
    // for the fall.
    ice.lifeDuration = 2.5f;
}

void BurnForThreeTicks(SpellParams& params) {
    auto& beam = dynamic_cast<BeamParams&>(params);
    // Ticks come at 0, 0.4 and 0.8 seconds. The next, at 1.2, would be after the end.
    beam.damageCooldown = 0.4f;
    beam.lifeDuration = 1;
}

void RollOverOnce(SpellParams& params) {
    auto& log = dynamic_cast<SpikyLogParams&>(params);
    // This one is rounded up, so 12.1 is lost as 13 by the enemy under the falling log.
    log.fallDamage = 12.1f;
    // Far longer than the roll needs, so that the log hurts an enemy only once in passing.
    log.damageCooldown = 10;
}

void FlyPastTwo(SpellParams& params) {
    auto& katana = dynamic_cast<KatanaSpellParams&>(params);
    katana.speed = 10;
    // 10 units a second for 1.1 seconds is a flight of 11 units, which leaves out the victim at z
    // = 18.
    katana.lifeTime = 1.1f;
}

void BlowStraightForThreeTicks(SpellParams& params) {
    auto& wind = dynamic_cast<WindSpellParams&>(params);
    // Almost standing still, the wind keeps the same enemies in its zone for its whole life. At a
    // width of 4 an enemy at x = 3 is outside, and at a length of 10 so is one at z = 12.
    wind.speed = wind.maxMoveSpeed = 0.01f;
    wind.pushZoneDistance = 10;
    wind.pushZoneWidth = 4;
    // Three ticks, at 0, 0.4 and 0.8 seconds. The module adds its 50 from the second one on, hence
    // 100, 100, 50, 100, 50.
    wind.damageCooldown = 0.4f;
    wind.lifeTime = 1.1f;
}

// The fields that both sub-missile cases share, joined to the end of their module descriptions. 30
// percent of 100 makes each shard's hit 30.
const std::string Shards = R"("damagePercents": 30, "hitsLimit": 1, "flySpeed": 12, "damageRadius": 0.1)";

// clang-format off
const std::vector<Case> Cases = {
    {"MagicBolt", SpellId::MagicBolt, {{{2, 9}, ElementsAre(100), 1, true}, {{2.7f, 12}}}},
    {"MagicBoltAtTheWall", SpellId::MagicBolt, {{{0, 0.6f}, ElementsAre(100)}}},
    {"MagicBoltIntoAnEnemyInItsWay", SpellId::MagicBolt, {{{0, 9}}, {{0, 7}, ElementsAre(100)}}},
    {"Fireball", SpellId::Fireball,
     {{{0, 9}, ElementsAre(100, 100), 1, true}, {{1.1f, 8.6f}, ElementsAre(100), 1, true}, {{-4, 9}, IsEmpty(), 1, false}}},
    {"IceBolt", SpellId::IceBolt,
     {{{0, 5}, ElementsAre(100), 1, true}, {{0, 7.5f}, ElementsAre(100)}, {{0, 10}, ElementsAre(100)}, {{0, 12.5f}}},
     {}, Penetrate},
    {"Thunderbolt", SpellId::Thunderbolt,
     {{{0, 9}, ElementsAre(50), 0}, {{2, 9}, ElementsAre(50), 0}, {{-3, 9}}}, {}, StrikeWideForAHalf, 0},
    {"IceBlock", SpellId::IceBlock,
     {{{0, 9}, ElementsAre(8, 12, 8, 8), 0}, {{2, 9}, ElementsAre(8, 12, 8, 8), 0}, {{-3, 9}}}, {}, ChillForThreeTicks, 0},
    {"Beam", SpellId::Beam, {{{0, 9}, ElementsAre(100, 100, 100)}, {{0, 3}}}, {}, BurnForThreeTicks},
    {"SpikyLog", SpellId::SpikyLog,
     {{{0, 1}, ElementsAre(13, 100), 0, true}, {{1, 9}, ElementsAre(100), 1, true}, {{3, 9}, IsEmpty(), 1, false}},
     {}, RollOverOnce, 0},
    {"Katana", SpellId::Katana, {{{0, 5}, ElementsAre(100)}, {{3, 8}, ElementsAre(100)}, {{-3, 18}}}, {}, FlyPastTwo},
    {"WindRunsModulesFromItsSecondHit", SpellId::Wind,
     {{{0, 3}, ElementsAre(100, 100, 50, 100, 50), 1, true}, {{3, 3}, IsEmpty(), 1, false}, {{0, 12}, IsEmpty(), 1, false}},
     {R"(CriticalDamage "chancePercents": 100, "damagePercents": 50)"}, BlowStraightForThreeTicks},

    {"Fire", SpellId::MagicBolt, {{{0, 9}, ElementsAre(100, 13, 13, 13)}},
     {R"(Fire "burnChance": 100, "burningDuration": 1.5, "burningCooldown": 0.5, "damagePercents": 12.5)"}},
    {"Stun", SpellId::MagicBolt, {{{0, 9}, ElementsAre(100), 0}}, {R"(Stun "stunChance": 100, "stunDuration": 1)"}},
    {"Slowness", SpellId::MagicBolt, {{{0, 9}, ElementsAre(100, 10, 10), 0.7f}},
     {R"(Slowness "slownessChance": 100, "slownessDuration": 2, "slownessDamageCooldown": 1, "damagePercents": 10,
         "slownessPercent": 30)"}},
    {"CriticalDamage", SpellId::MagicBolt, {{{0, 9}, ElementsAre(100, 150)}},
     {R"(CriticalDamage "chancePercents": 100, "damagePercents": 150)"}},
    {"Explosion", SpellId::MagicBolt, {{{0, 9}, ElementsAre(100, 40), 0}, {{1.5f, 9}, ElementsAre(40), 0}, {{-3.5f, 9}}},
     {R"(Explosion "explosionRadius": 2, "explosionDamagePercents": 40)",
      R"(Stun "ParentModules": ["Explosion"], "stunChance": 100, "stunDuration": 1)"}},
    {"SubMissileFan", SpellId::MagicBolt,
     {{{0, 5}, ElementsAre(100)}, {{-1.9f, 12}, ElementsAre(30), 1, false}, {{0, 12}, ElementsAre(30)},
      {{1.9f, 12}, ElementsAre(30)}, {{0, 14}}},
     {R"(SubMissile "count": 3, )" + Shards}},
    {"SubMissileTargeted", SpellId::MagicBolt, {{{0, 9}, ElementsAre(100)}, {{3.5f, 7}, ElementsAre(30)}},
     {R"(SubMissile "count": 2, "flyPattern": "Targeted", )" + Shards}},
    {"Displace", SpellId::Thunderbolt, {{{0, 9}, ElementsAre(50), 1, true}},
     {R"(Displacement "pushDistancePerSecond": 8, "seconds": 0.3)"}, StrikeWideForAHalf},
    {"RelativeDamage", SpellId::MagicBolt, {{{0, 9}, ElementsAre(100, 180)}},
     {R"(RelativeDamage "chancePercents": 100, "damagePercents": 20)"}},
    {"InstantKill", SpellId::MagicBolt, {{{0, 9}, ElementsAre(100, 900)}, {{1.5f, 9}, ElementsAre(450)}},
     {R"(InstantKill "chancePercents": 100)",
      R"(Explosion "ParentModules": ["InstantKill"], "explosionRadius": 2, "explosionDamagePercents": 50)"}},
};
// clang-format on

class SpellHits : public support::SpellRangeTest,
                  public testing::WithParamInterface<std::tuple<Case, float>> {};

TEST_P(SpellHits, DoWhatIsStated) {
    const auto& [row, gameSpeed] = GetParam();
    // Every case runs at normal and at double speed and must give the same losses, so no result
    // may hang on the length of a frame.
    engine::Time::SetScale(gameSpeed);
    dice->roll = row.roll;
    Arm(row.spell);
    for (const std::string& module : row.modules) {
        AddModule(module);
    }
    if (row.tune) {
        row.tune(tower->Spell().GetParams());
    }

    for (const Victim& victim : row.victims) {
        Stand(victim.place);
        // True only after the first victim. One that comes later can still step into the flight:
        // the bolt aimed at z = 9 hits the enemy at z = 7.
        if (ordeals.size() == 1) {
            Cast();  // it has its target before the others come
        }
    }
    WaitUntilCalm();

    for (size_t i = 0; i < ordeals.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "victim " << i);
        // `Stand` appends in the order of the row, so the same index means the same enemy in both
        // lists.
        const Victim& victim = row.victims[i];
        const support::Ordeal& ordeal = *ordeals[i];
        // Modules count their percents from different bases. After a hit of 100 an enemy has 900
        // left: 20 percent of that is the 180 of RelativeDamage, and InstantKill takes all 900, of
        // which its 50 percent explosion passes 450 to the neighbour.
        EXPECT_THAT(ordeal.losses, victim.losses);
        EXPECT_NEAR(ordeal.slowest, victim.slowest, 0.001f);
        // Asks whether a value was stated, not what it is. The value itself is compared below.
        if (victim.isPushed) {
            EXPECT_EQ(ordeal.farthest > 0.02f, *victim.isPushed) << "moved " << ordeal.farthest;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, SpellHits, testing::Combine(testing::ValuesIn(Cases), testing::Values(1.f, 2.f)),
                         [](const auto& info) {
                             // The suffix keeps the names of the two speeds apart, as a suite may
                             // not hold two tests of one name.
                             return std::get<Case>(info.param).name +
                                    (std::get<float>(info.param) > 1 ? "AtTopSpeed" : "");
                         });

}  // namespace
