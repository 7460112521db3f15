/*
 * Checks how hits, healing and locks change health points, chiefly through recorded change
 * notifications. A test applies a sequence of calls and compares the pairs, so a call that should
 * do nothing must leave none.
 */
#include "Game/Battlefield/Damage/DamageHolder.h"
#include "Game/Battlefield/GameUnits/CastleHealer.h"
#include "Support/GameBattleTest.h"

namespace {

using namespace battlefield;
using namespace testing;

class HealthPoints : public support::BattleTest {
protected:
    Health& Make(int maxHealth, const std::string& fields = "{}") {
        Health& health = *Spawn<Health>(R"({"battlefield::Health": )" + fields + "}");
        health.Initialize(maxHealth);
        health.SetHealthLocked(false);
        // Subscribed last, so the setup itself leaves nothing in the list.
        health.HealthChangedAction.Subscribe(
            &health, [this](int now, int before) { changes.emplace_back(now, before); });
        return health;
    }

    std::vector<std::pair<int, int>> changes;
};

TEST_F(HealthPoints, StopAtZeroAndIgnoreEverythingWhileLockedOrDead) {
    Health& health = Make(100);
    health.AddWeakness(DamageType::Ice, -60);
    health.AddWeakness(DamageType::Ice, -40);

    health.SetHealthLocked(true);
    health.ApplyDamage(10, DamageType::Fire);
    health.ApplyCumulativeDamage(10);
    health.SetHealthLocked(false);
    health.ApplyDamage(10, DamageType::Ice);
    health.ApplyDamage(500, DamageType::Fire);
    health.ApplyDamage(10, DamageType::Fire);
    health.AddHealth(10);
    health.AddMaxHealth(10);

    // The two weaknesses add up to -100 percent, so the ice hit costs 0 yet is still reported as
    // 100 to 100. The 500 hit stops at 0, and what comes after it changes nothing.
    EXPECT_THAT(changes, ElementsAre(Pair(100, 100), Pair(0, 100)));
    EXPECT_EQ(health.MaxHealth(), 100);
    EXPECT_THROW(health.SetHealth(-1), engine::ArgumentOutOfRangeError);
}

TEST_F(HealthPoints, HealUpToAMaximumThatGrowsSilently) {
    Health& health = Make(100);
    health.SetAdditionalDamagePercents(100);
    health.ApplyCumulativeDamage(10);
    health.AddHealth(25);
    health.AddMaxHealth(50);
    health.AddHealth(25);

    // The 100 percent bonus leaves cumulative damage at 10, healing from 90 stops at 100, and
    // raising the maximum adds no pair.
    EXPECT_THAT(changes, ElementsAre(Pair(90, 100), Pair(100, 90), Pair(125, 100)));
}

TEST_F(HealthPoints, OfAnUnkillableUnitRefuseALethalHitWhole) {
    Health& health = Make(5, R"({"isUnkillable": true})");
    health.ApplyDamage(5, DamageType::Fire);
    health.ApplyCumulativeDamage(9);
    health.ApplyDamage(4, DamageType::Fire);

    // Hits of 5 and 9 would kill and are dropped whole instead of being cut down to leave 1 point;
    // the 4 then passes.
    EXPECT_THAT(changes, ElementsAre(Pair(1, 5)));
}

TEST_F(HealthPoints, OfTheCastleAreSparedThePlayersDamageBonusesButNotItsWeakness) {
    DamageHolder& holder = *Context().DamageHolder();
    holder.AddElementDamage(DamageType::Fire, 50);
    holder.AddHealthDependentDamage({.HealthPercents = 200, .DamagePercents = 100, .IsLess = false});
    Health& enemy = Make(100);
    enemy.ApplyDamage(10, DamageType::Fire);
    Castle().AddWeakness(DamageType::Fire, 20);
    Castle().ApplyDamage(10, DamageType::Fire);

    // The bonuses are summed: 10 * (1 + 0.5 + 1) = 25. The castle takes 10 * 1.2 = 12 from its
    // weakness alone.
    EXPECT_THAT(changes, ElementsAre(Pair(75, 100)));
    EXPECT_EQ(CastleDamage(), 12);
}

TEST_F(HealthPoints, OfTheCastleReturnOnAKillWhenTheRollIsAtMostTheChance) {
    struct Die : engine::Random {
        int Range(int, int) override { return roll; }
        int roll = 0;
    };
    const auto die = std::make_shared<Die>();
    engine::Provide<engine::Random>(die);
    const auto healer = std::make_shared<CastleHealer>();
    for (int bonus = 0; bonus < 2; ++bonus) {
        healer->Initialize();
        healer->AddRestorePoints(3, 10);
    }
    Castle().ApplyCumulativeDamage(50);

    for (const int roll : {21, 20}) {
        die->roll = roll;
        Kill(Dummy({0, 0, 8}));
    }
    // Two rounds add up to 6 points at a chance of 20, so roll 21 heals nothing and roll 20 brings
    // the damage from 50 to 44. Listening twice after the second Initialize would heal 12.
    EXPECT_EQ(CastleDamage(), 44);
}

}  // namespace
