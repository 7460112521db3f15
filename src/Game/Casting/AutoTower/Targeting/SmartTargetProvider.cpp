/*
 * Filters the enemies in range, weighs them, sorts them heaviest first and draws from the top
 * share. When that share is no larger than the number asked for, the heaviest are taken without a
 * draw. Places that the draw leaves open are filled from the remaining candidates.
 */
#include "Game/Casting/AutoTower/Targeting/SmartTargetProvider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Random.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/GameUnits/UnitBehaviour.h"
#include "Game/Casting/Tower/TargetDetector.h"

namespace casting {

namespace {

// A draw can miss, so their number needs a limit.
constexpr int MaxDraws = 100;

EnemyList FirstEnemies(std::span<const EnemyWeight> weighted, int count) {
    EnemyList enemies;
    for (int i = 0; i < std::min(count, engine::Count(weighted)); ++i) {
        enemies.push_back(weighted[i].Enemy);
    }
    return enemies;
}

}  // namespace

EnemyList SmartTargetProvider::GetTargets(int targetsCount, float range, std::optional<engine::Vec3> position,
                                          const EnemyList& exclude) {
    // Without a position the search starts from the detector's own place.
    const engine::Vec3 from = position.value_or(_targetDetector->GetTransform().Position());
    EnemyList candidates = _targetDetector->GetEnemiesInRange(range, from, exclude);
    std::erase_if(candidates, [this](const auto& enemy) { return !IsCandidate(*enemy); });

    std::vector<EnemyWeight> sorted;
    sorted.reserve(candidates.size());
    for (const engine::Ref<battlefield::Enemy>& enemy : candidates) {
        sorted.push_back({enemy, WeightOf(*enemy, from)});
    }
    // The sort is stable, so equal weights keep the detector's order.
    std::ranges::stable_sort(sorted, std::greater(), &EnemyWeight::Weight);

    // Rounded up: 40 percent of 7 candidates is 2.8, so 3 enter the draw. Asked for 3 or more, the
    // heaviest are simply taken; asked for 2, they are drawn from those 3. A share of 0 always
    // skips the draw.
    const int poolSize = engine::CeilToInt(static_cast<float>(sorted.size()) / 100 *
                                           static_cast<float>(_constants.getClosestEnemiesPercent));
    if (poolSize <= targetsCount) {
        return FirstEnemies(sorted, targetsCount);
    }
    // Rounding up, or a percentage above 100, can make poolSize larger than the list, and a span
    // must not reach past its end.
    EnemyList targets =
        RollEnemies(std::span(sorted).first(std::min<size_t>(poolSize, sorted.size())), targetsCount);
    // This goes through the candidates in the detector's order, not by weight, and may take some
    // from outside the pool.
    for (const engine::Ref<battlefield::Enemy>& enemy : candidates) {
        if (engine::Count(targets) < targetsCount && !engine::Contains(targets, enemy)) {
            targets.push_back(enemy);
        }
    }
    return targets;
}

bool SmartTargetProvider::ComesFirst(const battlefield::Enemy& enemy) const {
    return _constants.addMaxWeightToHandTarget && enemy.IsHandTargeted();
}

// Predicted damage equal to the health already rules an enemy out: at 50 health, 49 predicted
// keeps it and 50 drops it.
bool SmartTargetProvider::IsCandidate(battlefield::Enemy& enemy) const {
    return ComesFirst(enemy) ||
           enemy.DamagePredictor().GetPredictedDamage() < static_cast<float>(enemy.Health()->CurrentHealth());
}

float SmartTargetProvider::WeightOf(const battlefield::Enemy& enemy, engine::Vec3 from) const {
    const SmartTargetProviderConstants& c = _constants;
    // Depth is measured along z alone, so a sideways offset does not count. With a factor of 2,
    // yOffset 1, curveBase 2 and xOffset 3, a depth of 1 gives 2 x (1 + 4) = 10.
    const float depth = std::abs(from.z - enemy.GetPosition().z);
    // With all-zero constants the curve is infinite, and 0 x infinity would leave the sort without an order.
    float weight = c.distanceInfluenceFactor == 0
                       ? 0
                       : c.distanceInfluenceFactor * (c.yOffset + std::pow(c.curveBase, c.xOffset - depth));

    const auto health = static_cast<float>(enemy.Health()->CurrentHealth());
    const auto maxHealth = static_cast<float>(enemy.Health()->MaxHealth());
    // Zero health would divide by zero, and full health earns nothing. At 25 of 100 with a factor
    // of 3, the enemy gains 12.
    if (health > 0 && health < maxHealth) {
        weight += 1 / (health / maxHealth) * c.healthInfluenceFactor;
    }
    if (enemy.UnitBehaviour()->GetCurrentState() == battlefield::UnitState::Attack) {
        weight += c.attackStateFactor * c.attackStateInfluenceFactor;
    }
    if (enemy.IsSpecial()) {
        weight += c.bossFactor * c.bossInfluenceFactor;
    }
    // Next to the largest float an ordinary weight is lost in rounding, so this enemy sorts ahead
    // of the others.
    return ComesFirst(enemy) ? weight + std::numeric_limits<float>::max() : weight;
}

EnemyList SmartTargetProvider::RollEnemies(std::span<const EnemyWeight> pool, int targetCount) {
    // The pool may have been cut to the list's size, and then it can equal the number asked for.
    if (targetCount >= engine::Count(pool)) {
        return FirstEnemies(pool, targetCount);
    }
    EnemyList result;
    for (int draw = 0; draw < MaxDraws && engine::Count(result) < targetCount; ++draw) {
        RollEnemy(result, pool);
    }
    return result;
}

// The total keeps the weights of those already picked, so later draws miss more often.
void SmartTargetProvider::RollEnemy(EnemyList& result, std::span<const EnemyWeight> pool) {
    float total = 0;
    for (const EnemyWeight& entry : pool) {
        total += entry.Weight;
    }
    // With weights 5, 3 and 2, a roll of 6 passes the first sum, 5, and picks the second enemy at
    // 8. Were the first already picked, the sums would be 3 and 5, and the draw would miss.
    const float roll = engine::GameRandom().Range(1.f, total);
    float sum = 0;
    for (const EnemyWeight& entry : pool) {
        if (engine::Contains(result, entry.Enemy)) {
            continue;
        }
        sum += entry.Weight;
        if (roll < sum) {
            result.push_back(entry.Enemy);
            return;
        }
    }
}

}  // namespace casting
