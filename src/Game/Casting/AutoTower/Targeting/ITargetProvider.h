#pragma once

#include <optional>

#include "Engine/Core/Math.h"
#include "Game/Casting/AutoTower/EnemyList.h"

namespace casting {

/// Chooses whom to cast at.
class ITargetProvider {
public:
    virtual ~ITargetProvider() = default;

    /// At most `targetsCount` enemies within `range` of `position`, or of the mage without one. May be empty.
    virtual EnemyList GetTargets(int targetsCount, float range, std::optional<engine::Vec3> position = {},
                                 const EnemyList& exclude = {}) = 0;
};

/// A ray and the enemies on it.
struct DirectionTargetProviderResult {
    engine::Vec3 Direction = engine::Forward;
    EnemyList Enemies;
};

/// Chooses which way to cast.
class IDirectionTargetProvider {
public:
    virtual ~IDirectionTargetProvider() = default;

    virtual DirectionTargetProviderResult GetDirectionToAttack(engine::Vec3 fromPosition, float range,
                                                               const EnemyList& exclude = {}) = 0;
    virtual int TargetsInRange(engine::Vec3 fromPosition, float range, const EnemyList& exclude = {}) = 0;
};

}  // namespace casting
