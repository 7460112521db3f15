#pragma once

#include "Engine/Core/Random.h"
#include "Game/Casting/AutoTower/Modules/ModuleProcessor.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Support/GameBattleTest.h"

namespace support {

/// Dice that always show the same: `roll`, as far as a range allows, and a half.
struct LoadedDice final : engine::Random {
    int Range(int min, int max) override { return std::max(min, std::min(roll, max - 1)); }
    float Value() override { return 0.5f; }

    int roll = 99;
};

/// What has happened to a standing enemy.
struct Ordeal final : engine::Object {
    engine::Ref<battlefield::Enemy> enemy;
    engine::Vec3 place;
    std::vector<int> losses;  // of health, hit by hit
    float slowest = 1;        // the least share of its speed that it had
    float farthest = 0;       // from its place
};

/// One tower that casts when told to, with the shipped views and no damage lost over distance.
/// Logs fall at x = 0.
class SpellRangeTest : public BattleTest {
protected:
    static constexpr int SpellDamage = 100;
    static constexpr int SecondDamage = 200;

    void SetUp() override;

    /// Builds `tower` at level 1.
    void Arm(boot::SpellId spell);
    /// From the start of its config's class name and its fields: `Stun "stunChance": 50`.
    void AddModule(const std::string& description);

    /// A dummy at that x and z, added to `ordeals`.
    Ordeal& Stand(engine::Vec2 place, int health = DummyHealth);

    void Cast();
    /// Keeps the ordeals until every view is back in its pool, and expects no predicted damage by then.
    void WaitUntilCalm();

    const std::shared_ptr<LoadedDice> dice = std::make_shared<LoadedDice>();
    std::shared_ptr<casting::SpellTowerBase> tower;
    std::vector<std::shared_ptr<Ordeal>> ordeals;

private:
    engine::RoutineHandle _cast;
    int _modulesRead = 0;
};

}  // namespace support
