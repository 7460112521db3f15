/*
 * Follows loot from its distribution over spawns to the counter: a provider picks the enemies that
 * carry it, death drops it, and it counts after its flight or, with effect spawners, at once. The
 * fixture's drop settings cover Soft alone, so the tests add Hard themselves.
 */
#include "Engine/Scene/World.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Loot/LootCounter.h"
#include "Game/Battlefield/Loot/LootableComponent.h"
#include "Game/Battlefield/Loot/UILootView.h"
#include "Game/Battlefield/Loot/UnitLootProvider.h"
#include "Game/Battlefield/Loot/VFXLootSpawner.h"
#include "Support/GameSandboxTest.h"

using namespace battlefield;
using enum boot::CurrencyType;
using testing::ElementsAre;

namespace {

class Looting : public support::SandboxTest {
protected:
    /// The gold of the scene falls on the only wave's first enemy, and there are no gems.
    void Play(int enemies) {
        AddFile("configs/match/LootDrops.json", R"({"type": "battlefield::LootDropConfig",
            "dropSettings": [{"currencyType": "Soft", "minPercents": 35, "maxPercents": 35}]})");
        SandboxTest::Play({Wave(1, enemies, 0, 60)});
    }

    static int Collected(boot::CurrencyType currency) {
        return Context().LootCounter()->CollectedLoot().At(currency);
    }
};

TEST_F(Looting, DropsAreEvenlySpacedAndRoundedUp) {
    Play(0);
    UnitLootProvider& provider = *engine::FindInScene<UnitLootProvider>();
    provider.Initialize(10, {{Soft, 99}, {Hard, 5}});
    for (int spawn = 1; spawn <= 10; ++spawn) {
        // 35 percent of 10 enemies is 3.5, rounded up to 4 drops; 99 / 4 rounds up to 25 each, and
        // 10 / 4 rounds down to a step of 2. Hard has no drop setting and yields nothing. The bool
        // then serves as the vector's length, 0 or 1.
        const bool carries = spawn % 2 == 0 && spawn <= 8;
        EXPECT_EQ(provider.TryGetResourceDrops(spawn), std::vector<Loot>(carries, {Soft, 25})) << spawn;
    }
    // Limits of the count: 10 percent of 4 enemies still gives one drop, and 2 units cannot be
    // split into more than 2 drops.
    EXPECT_EQ(UnitLootProvider::CalculateDropCount(4, 100, 10, 10), 1);
    EXPECT_EQ(UnitLootProvider::CalculateDropCount(100, 2, 30, 50), 2);
    EXPECT_THROW(provider.Initialize(0, {}), engine::ArgumentOutOfRangeError);
}

TEST_F(Looting, LootCountsOnceItHasFlownToTheCounter) {
    Play(2);
    Wait(8);
    Enemies().at(0)->LootableComponent()->AddLoot({Hard, 3});
    Kill(2);
    Wait(0.3);
    Shot("dropped.png");
    EXPECT_EQ(Collected(Soft), 0);
    UntilText("120", 4);
    Wait(1);
    EXPECT_EQ(Collected(Soft), 120);
    EXPECT_EQ(Collected(Hard), 3);
    EXPECT_FALSE(engine::FindInScene<UILootView>());
}

TEST_F(Looting, AnEnemyThatLeavesAliveLosesItsLoot) {
    Play(1);
    Step(2);
    LootableComponent& lootable = *Enemies().at(0)->LootableComponent();
    lootable.AddLoot({Hard, 0});
    EXPECT_EQ(TakeErrors("has zero count"), 1);
    // Disabling the component stands for leaving the field alive; the loot must be gone when it is
    // enabled again, so the kill pays nothing.
    lootable.SetEnabled(false);
    lootable.SetEnabled(true);
    Kill(1);
    Wait(4);
    EXPECT_EQ(Collected(Soft), 0);
}

TEST_F(Looting, EffectSpawnersCountAtOnceEachForItself) {
    AddFile("templates/Spawners.json", R"({"name": "Spawners",
        "battlefield::LootSpawnerList": {"spawners": ["All", "Solo"]},
        "children": [{"name": "All", "battlefield::VFXLootSpawner": {"hardVFX": "LargeCoins"}},
                     {"name": "Solo", "battlefield::VFXLootSpawner": {"soloVFX": true}}]})");
    Play(0);
    const auto list = engine::Template<LootSpawnerList>("templates/Spawners.json").Instantiate();
    list->Spawn(std::vector<Loot>{{Soft, 5}, {Hard, 1}}, list->GetTransform());
    // Both spawners count the 5 Soft, while the single Hard is counted by just one of them.
    EXPECT_EQ(Collected(Soft), 10);
    EXPECT_EQ(Collected(Hard), 1);
}

TEST_F(Looting, AJumpHopsToItsEnd) {
    Play(0);
    engine::Transform& coin = engine::SceneObject::Create("Coin")->GetTransform();
    UILootView::Jump(coin, {4, 0, 8}, 3, 2, 1, engine::Ease::Linear, false).Play(Context());
    // Two hops in one second last 0.5 each, so 0.25 is the top of the first, at height 3.
    Wait(0.25);
    EXPECT_NEAR(coin.Position().y, 3, 0.1);
    Wait(1);
    EXPECT_EQ(coin.Position(), engine::Vec3(4, 0, 8));
}

}  // namespace
