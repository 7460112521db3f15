/*
 * Answers enemy queries from a physics overlap sphere: colliders are mapped to their enemies, the
 * dead and the excluded are dropped, and the closest query then sorts that result by distance and
 * cuts it to the count.
 */
#include "Game/Casting/Tower/ColliderTargetDetectorComponent.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Physics.h"
#include "Game/Battlefield/GameUnits/Enemy.h"

namespace casting {

ENGINE_REGISTER(ColliderTargetDetectorComponent)

EnemyList ColliderTargetDetectorComponent::GetClosestEnemies(int count, float range,
                                                             engine::Vec3 fromPosition,
                                                             const EnemyList& exclude) {
    EnemyList enemies = GetEnemiesInRange(range, fromPosition, exclude);
    // Has to come before the cut, or the enemies kept would be the first found rather than the
    // nearest.
    SortEnemiesByDistance(enemies, fromPosition);
    KeepFirst(enemies, count);
    return enemies;
}

EnemyList ColliderTargetDetectorComponent::GetEnemiesInRange(float range, engine::Vec3 fromPosition,
                                                             const EnemyList& exclude) {
    EnemyList enemies;
    engine::Guarded([&] {
        for (const auto& collider : engine::Physics::OverlapSphere(fromPosition, range, _hitColliders)) {
            // A collider without an enemy gives an empty link, which fails the test before IsAlive
            // is reached.
            if (const auto enemy = TryGetEnemy(*collider); enemy && enemy->IsAlive()) {
                enemies.push_back(enemy);
            }
        }
    });
    RemoveExcludes(enemies, exclude);
    return enemies;
}

}  // namespace casting
