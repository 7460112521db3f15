/*
 * Picks a casting direction by counting hits along a fan of rays, then casts the winning ray once
 * more to collect its enemies. Both steps write to the same _collisions buffer, so a result has to
 * be used before the next cast.
 */
#include "Game/Casting/AutoTower/Targeting/RayTargetProvider.h"

#include "Engine/Core/Checked.h"
#include "Game/Battlefield/Damage/TargetTagConstants.h"
#include "Game/Casting/AutoTower/Projectiles/FlightHeight.h"
#include "Game/Casting/Tower/TargetDetector.h"

namespace casting {

DirectionTargetProviderResult RayTargetProvider::GetDirectionToAttack(engine::Vec3 fromPosition, float range,
                                                                      const EnemyList& exclude) {
    const engine::Vec3 origin = AtFlightHeight(fromPosition);
    DirectionTargetProviderResult result;
    // The exclusions matter here alone: one enemy in range that is not excluded lets the sweep
    // run, and the answer may then hold excluded ones.
    if (TargetsInRange(origin, range, exclude) == 0) {
        return result;
    }
    result.Direction = ScanForBestDirection(RaysCount, range, origin);
    const engine::LayerMask enemies = battlefield::TargetTagConstants::EnemyLayerMask();
    // The buffer holds the hits of the last ray scanned, not of the best one, so the best is cast
    // again.
    for (const engine::RayHit& hit :
         engine::Physics::RaycastAll({origin, result.Direction}, _collisions, range, enemies)) {
        if (const engine::Ref<battlefield::Enemy> enemy = TargetDetector::TryGetEnemy(*hit.collider)) {
            result.Enemies.push_back(enemy);
        }
    }
    return result;
}

int RayTargetProvider::TargetsInRange(engine::Vec3 fromPosition, float range, const EnemyList& exclude) {
    return engine::Count(_targetDetector->GetEnemiesInRange(range, fromPosition, exclude));
}

engine::Vec3 RayTargetProvider::ScanForBestDirection(int rayCount, float maxDistance, engine::Vec3 position) {
    const engine::LayerMask enemies = battlefield::TargetTagConstants::EnemyLayerMask();
    engine::Vec3 best = engine::Forward;
    size_t bestCount = 0;
    // No later ray can beat one that fills the buffer.
    for (int angle = -rayCount / 2; angle <= rayCount / 2 && bestCount < _collisions.size(); ++angle) {
        const engine::Vec3 direction = engine::FromYaw(static_cast<float>(angle)) * engine::Forward;
        const size_t count =
            engine::Physics::RaycastAll({position, direction}, _collisions, maxDistance, enemies).size();
        // On a tie the earlier ray stays: with 2 hits at -30 and 2 at 10, the answer is -30. With
        // no hits at all it stays Forward.
        if (count > bestCount) {
            best = direction;
            bestCount = count;
        }
    }
    return best;
}

}  // namespace casting
