#pragma once

#include <array>

#include "Engine/Physics/Physics.h"
#include "Game/Casting/AutoTower/Targeting/ITargetProvider.h"

namespace casting {

class TargetDetector;

/// Sweeps a fan of level rays over the field and answers the one that crosses the most enemies.
class RayTargetProvider final : public IDirectionTargetProvider {
public:
    static constexpr int RaysCount = 180;  // a degree apart

    explicit RayTargetProvider(engine::Ref<TargetDetector> targetDetector)
        : _targetDetector(targetDetector) {}

    /// Straight ahead, at nobody, when only excluded enemies are in range. The sweep itself excludes none.
    DirectionTargetProviderResult GetDirectionToAttack(engine::Vec3 fromPosition, float range,
                                                       const EnemyList& exclude = {}) override;
    int TargetsInRange(engine::Vec3 fromPosition, float range, const EnemyList& exclude = {}) override;

private:
    engine::Vec3 ScanForBestDirection(int rayCount, float maxDistance, engine::Vec3 position);

    engine::Ref<TargetDetector> _targetDetector;
    std::array<engine::RayHit, 30> _collisions;
};

}  // namespace casting
