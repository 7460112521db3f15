#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Casting/AutoTower/Targeting/ITargetProvider.h"

namespace casting {

class TargetDetector;

/// Answers the enemies closest to its own object, wherever it is asked to look.
class ClosestTargetProvider : public engine::Component, public ITargetProvider {
public:
    EnemyList GetTargets(int targetsCount, float range, std::optional<engine::Vec3> position = {},
                         const EnemyList& exclude = {}) override;

private:
    engine::Ref<TargetDetector> targetDetector;

    ENGINE_FIELDS(ClosestTargetProvider, targetDetector)
};

/// Draws among the closest enemies. One that is drawn twice counts once, so it may answer fewer than asked.
class RandomTargetProvider final : public ClosestTargetProvider {
public:
    EnemyList GetTargets(int targetsCount, float range, std::optional<engine::Vec3> position = {},
                         const EnemyList& exclude = {}) override;

private:
    int targetsPool = 3;  // how many more than asked for take part

    ENGINE_FIELDS(RandomTargetProvider, targetsPool)
};

}  // namespace casting
