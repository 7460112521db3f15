#pragma once

#include "Game/Casting/Tower/TargetDetector.h"

namespace casting {

/// Finds enemies in the match's list of them, however many there are.
class EnemyHolderTargetDetectorComponent final : public TargetDetector {
public:
    /// "Closest" is in depth, and to this detector rather than to `fromPosition`.
    EnemyList GetClosestEnemies(int count, float range, engine::Vec3 fromPosition,
                                const EnemyList& exclude) override;
    EnemyList GetEnemiesInRange(float range, engine::Vec3 fromPosition, const EnemyList& exclude) override;
};

}  // namespace casting
