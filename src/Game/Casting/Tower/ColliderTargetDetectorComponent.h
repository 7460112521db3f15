#pragma once

#include <array>

#include "Game/Casting/Tower/TargetDetector.h"

namespace casting {

/// Finds enemies by their colliders, among the 50 nearest colliders of any kind.
class ColliderTargetDetectorComponent final : public TargetDetector {
public:
    EnemyList GetClosestEnemies(int count, float range, engine::Vec3 fromPosition,
                                const EnemyList& exclude) override;
    EnemyList GetEnemiesInRange(float range, engine::Vec3 fromPosition, const EnemyList& exclude) override;

private:
    std::array<engine::Ref<engine::Collider>, 50> _hitColliders;
};

}  // namespace casting
