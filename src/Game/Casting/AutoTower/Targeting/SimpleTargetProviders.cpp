/*
 * Two providers built on the detector's search for the closest enemies. The random one asks its
 * base class for a few more than needed and draws from those, so it too measures from its own
 * object and ignores the position.
 */
#include "Game/Casting/AutoTower/Targeting/SimpleTargetProviders.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Game/Casting/Tower/TargetDetector.h"

namespace casting {

ENGINE_REGISTER(ClosestTargetProvider)
ENGINE_REGISTER(RandomTargetProvider)

EnemyList ClosestTargetProvider::GetTargets(int targetsCount, float range,
                                            std::optional<engine::Vec3> /*position*/,
                                            const EnemyList& exclude) {
    return targetDetector->GetClosestEnemies(targetsCount, range, GetTransform().Position(), exclude);
}

EnemyList RandomTargetProvider::GetTargets(int targetsCount, float range,
                                           std::optional<engine::Vec3> position, const EnemyList& exclude) {
    const EnemyList pool =
        ClosestTargetProvider::GetTargets(targetsCount + targetsPool, range, position, exclude);
    EnemyList targets;
    // The number of draws is fixed and a repeat is not made up for: asked for 2 from a pool of 5,
    // drawing the same enemy twice gives 1 target. An empty pool is never drawn from.
    for (int draw = 0; draw < targetsCount && !pool.empty(); ++draw) {
        const engine::Ref<battlefield::Enemy>& enemy = engine::GameRandom().Pick(pool);
        if (!engine::Contains(targets, enemy)) {
            targets.push_back(enemy);
        }
    }
    return targets;
}

}  // namespace casting
