#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Casting/AutoTower/EnemyList.h"

namespace engine {
class Collider;
}

namespace casting {

/// Tells which living enemies are near a point. A level has one, where the mage stands.
class TargetDetector : public engine::Component {
public:
    /// At most `count`, the closest first.
    virtual EnemyList GetClosestEnemies(int count, float range, engine::Vec3 fromPosition,
                                        const EnemyList& exclude = {}) = 0;
    virtual EnemyList GetEnemiesInRange(float range, engine::Vec3 fromPosition,
                                        const EnemyList& exclude = {}) = 0;

    /// The enemy that the collider belongs to, or an empty link.
    static engine::Ref<battlefield::Enemy> TryGetEnemy(const engine::Collider& other);

protected:
    static void KeepFirst(EnemyList& enemies, int count);
    static void RemoveExcludes(EnemyList& source, const EnemyList& exclude);
    static void SortEnemiesByDistance(EnemyList& enemies, engine::Vec3 fromPosition);
    static void SortEnemiesByAxisZ(EnemyList& enemies, engine::Vec3 fromPosition);
};

}  // namespace casting
