/*
 * Plans in Initialize which enemies will carry loot, then hands it out as they spawn. For each
 * currency it draws a number of drops, the amount in each and the set of spawn numbers that get
 * one. OnSpawn counts lootable enemies and looks each number up in that plan, so Initialize has to
 * come before the first of them: one that spawns earlier uses up a number and carries nothing.
 */
#include "Game/Battlefield/Loot/UnitLootProvider.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/Loot/LootableComponent.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

ENGINE_REGISTER(LootDropConfig)
ENGINE_REGISTER(UnitLootProvider)

void UnitLootProvider::WhenCreated() {
    enemyHolder->EnemySpawnAction.Subscribe(this, &UnitLootProvider::OnSpawn);
}

void UnitLootProvider::Initialize(int totalEnemies, const LootTotals& totalRewards) {
    if (totalEnemies <= 0) {
        throw engine::ArgumentOutOfRangeError("totalEnemies", "Total enemies should be greater than 0");
    }
    const std::vector<LootDropSettings>& allSettings = lootDropConfig->dropSettings;
    for (const auto& [currency, amount] : totalRewards) {
        const auto settings = std::ranges::find(allSettings, currency, &LootDropSettings::currencyType);
        if (amount <= 0 || settings == allSettings.end()) {
            continue;
        }
        if (const int drops =
                CalculateDropCount(totalEnemies, amount, settings->minPercents, settings->maxPercents);
            drops > 0) {
            // For example, 100 in 3 drops makes 34 each, 102 in all.
            _resourcePerDrop[currency] =
                engine::CeilToInt(static_cast<float>(amount) / static_cast<float>(drops));
            _resourceDropIntervals[currency] =
                CalculateDropIntervals(totalEnemies, drops, settings->maxDropOffset);
        }
    }
}

int UnitLootProvider::CalculateDropCount(int totalEnemies, int resourceCount, float minPercents,
                                         float maxPercents) {
    const auto enemies = static_cast<float>(totalEnemies);
    // With 50 enemies and 10 to 20 percent, the draw lies between 5 and 10. It is then capped by
    // the amount itself, so that 3 gems never make more than 3 drops, and rounded up, so that 7.2
    // makes 8.
    const float drops = engine::GameRandom().Range(enemies * minPercents / 100, enemies * maxPercents / 100);
    return engine::CeilToInt(std::min(drops, static_cast<float>(resourceCount)));
}

std::set<int> UnitLootProvider::CalculateDropIntervals(int totalMobs, int drops, int maxOffset) {
    std::set<int> spawnNumbers;
    for (int drop = 1; drop <= drops; ++drop) {
        // The step is a whole-number division: 50 enemies and 8 drops give 6. With a maxOffset of
        // 4, the first drop then falls on enemy 6 to 9 and the second on 12 to 15.
        spawnNumbers.insert(drop * (totalMobs / drops) + engine::GameRandom().Range(0, maxOffset));
    }
    return spawnNumbers;
}

std::vector<Loot> UnitLootProvider::TryGetResourceDrops(int spawnIndex) const {
    std::vector<Loot> drops;
    for (const auto& [currency, spawnNumbers] : _resourceDropIntervals) {
        if (spawnNumbers.contains(spawnIndex)) {
            // Initialize fills both maps together, so a currency found here has its amount too.
            drops.push_back({currency, _resourcePerDrop.At(currency)});
        }
    }
    return drops;
}

void UnitLootProvider::OnSpawn(engine::Ref<Enemy> enemy) {
    if (!enemy->IsLootable()) {
        return;
    }
    // The number goes up once for each lootable enemy, whether or not it gets a drop. Others have
    // returned above and take no number.
    for (const Loot& loot : TryGetResourceDrops(++_spawnCount)) {
        // Checked inside the loop, so a missing component is reported only for an enemy that is
        // due some loot.
        if (!enemy->LootableComponent()) {
            common::Logger::LogError(
                this, engine::Format("Enemy {0} doesn't have UnitResourceComponent", enemy->Owner().Name()));
            return;
        }
        enemy->LootableComponent()->AddLoot(loot);
    }
}

}  // namespace battlefield
