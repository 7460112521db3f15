#pragma once

#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Support/GameDataTest.h"

namespace support {

/// The fixture of tests that fight: the shipped match services on a level with its castle, at full health,
/// and no waves. The castle's front is at z = 0 and the field lies towards +z.
///
///     TEST_F(Fireball, BurstsOnTheFirstEnemy) {
///         const auto target = Dummy({0, 0, 8});
///         ...
///         EXPECT_TRUE(StepUntil([&] { return DamageTaken(target) > 0; }));
///     }
class BattleTest : public GameDataTest {
protected:
    using EnemyRef = engine::Ref<battlefield::Enemy>;

    /// The kind whose shipped config gives way to these stats, without weaknesses, so that tests need not
    /// follow the balance.
    static constexpr battlefield::EnemyVariant DummyVariant = battlefield::EnemyVariant::TutorialSkeleton;
    static constexpr int DummyHealth = 1000;
    static constexpr int DummyDamage = 5;
    static constexpr float DummySpeed = 2;
    static constexpr int CastleMaxHealth = 1000;

    /// Builds the battlefield. Override it to add files or settings first.
    void SetUp() override;

    /// A dummy that can be hurt and holds its place; it walks back there after a push.
    EnemyRef Dummy(engine::Vec3 position, int health = DummyHealth);
    /// An enemy on its way to attack the castle.
    EnemyRef Fighter(engine::Vec3 position, battlefield::EnemyVariant variant = DummyVariant);

    /// Whatever its resistances.
    static void Kill(EnemyRef enemy) {
        enemy->Health()->ApplyCumulativeDamage(enemy->Health()->CurrentHealth());
    }
    static int DamageTaken(EnemyRef enemy) {
        return enemy->Health()->MaxHealth() - enemy->Health()->CurrentHealth();
    }
    static int CastleDamage() { return Castle().MaxHealth() - Castle().CurrentHealth(); }

    static boot::CoreGameContext& Context() { return *boot::CoreGameContext::Instance(); }
    static battlefield::EnemyHolder& Holder() { return *Context().EnemyHolder(); }
    static battlefield::Health& Castle();
};

}  // namespace support
