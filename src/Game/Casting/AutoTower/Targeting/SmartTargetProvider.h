#pragma once

#include <span>

#include "Game/Casting/AutoTower/Targeting/ITargetProvider.h"
#include "Game/Casting/AutoTower/Targeting/TargetProviderConstantsConfig.h"

namespace casting {

class TargetDetector;

/// A candidate of one search.
struct EnemyWeight {
    engine::Ref<battlefield::Enemy> Enemy;
    float Weight = 0;
};

/// Weighs the enemies in range and draws among the heaviest. It passes over those that the spells already on
/// their way will kill.
class SmartTargetProvider final : public ITargetProvider {
public:
    SmartTargetProvider(engine::Ref<TargetDetector> targetDetector,
                        const SmartTargetProviderConstants& constants)
        : _targetDetector(targetDetector), _constants(constants) {}

    EnemyList GetTargets(int targetsCount, float range, std::optional<engine::Vec3> position = {},
                         const EnemyList& exclude = {}) override;

private:
    bool ComesFirst(const battlefield::Enemy& enemy) const;
    bool IsCandidate(battlefield::Enemy& enemy) const;
    float WeightOf(const battlefield::Enemy& enemy, engine::Vec3 from) const;
    static EnemyList RollEnemies(std::span<const EnemyWeight> pool, int targetCount);
    static void RollEnemy(EnemyList& result, std::span<const EnemyWeight> pool);

    engine::Ref<TargetDetector> _targetDetector;
    SmartTargetProviderConstants _constants;
};

}  // namespace casting
