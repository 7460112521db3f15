#pragma once

#include <set>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Loot/Loot.h"

namespace battlefield {

class Enemy;
class EnemyHolder;

struct LootDropSettings {
    boot::CurrencyType currencyType{};
    int maxDropOffset = 0;  // a drop comes up to one less than this many spawns late
    float minPercents = 0;  // the number of drops, as a share of the enemy count
    float maxPercents = 0;

    ENGINE_FIELDS(LootDropSettings, currencyType, maxDropOffset, minPercents, maxPercents)
};

/// Into how many drops each currency is split. One that is not listed is never dropped.
class LootDropConfig final : public engine::Asset {
public:
    std::vector<LootDropSettings> dropSettings;

    ENGINE_FIELDS(LootDropConfig, dropSettings)
};

/// Spreads the loot of a stage over its lootable enemies, counted from 1 in the order they spawn.
class UnitLootProvider final : public engine::Component {
public:
    /// Plans the drops. Those of one currency are all alike, rounded up. Throws without enemies.
    void Initialize(int totalEnemies, const LootTotals& totalRewards);

    /// What the enemy of that number carries.
    std::vector<Loot> TryGetResourceDrops(int spawnIndex) const;

    static int CalculateDropCount(int totalEnemies, int resourceCount, float minPercents, float maxPercents);
    /// The numbers of the enemies that carry a drop; two drops that meet count as one.
    static std::set<int> CalculateDropIntervals(int totalMobs, int drops, int maxOffset);

private:
    void WhenCreated() override;
    void OnSpawn(engine::Ref<Enemy> enemy);

    engine::Ref<EnemyHolder> enemyHolder;
    engine::Ref<LootDropConfig> lootDropConfig;
    LootTotals _resourcePerDrop;
    engine::OrderedMap<boot::CurrencyType, std::set<int>> _resourceDropIntervals;
    int _spawnCount = 0;

    ENGINE_FIELDS(UnitLootProvider, enemyHolder, lootDropConfig)
};

}  // namespace battlefield
