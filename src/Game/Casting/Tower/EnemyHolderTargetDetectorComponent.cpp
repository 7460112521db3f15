/*
 * Answers enemy queries from the match's enemy list: the range query filters its own list by
 * distance, life and exclusion, and the closest query ranks what is left by depth and trims it.
 */
#include "Game/Casting/Tower/EnemyHolderTargetDetectorComponent.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace casting {

ENGINE_REGISTER(EnemyHolderTargetDetectorComponent)

EnemyList EnemyHolderTargetDetectorComponent::GetClosestEnemies(int count, float range,
                                                                engine::Vec3 fromPosition,
                                                                const EnemyList& exclude) {
    return engine::GuardedOr(EnemyList(), [&] {
        EnemyList enemies = GetEnemiesInRange(range, fromPosition, exclude);
        // The range is measured from `fromPosition`, but the rank from this object: with the
        // detector at z 0, an enemy at z 3 and x 9 comes before one at z 4 and x 0.
        SortEnemiesByAxisZ(enemies, GetTransform().Position());
        KeepFirst(enemies, count);
        return enemies;
    });
}

EnemyList EnemyHolderTargetDetectorComponent::GetEnemiesInRange(float range, engine::Vec3 fromPosition,
                                                                const EnemyList& exclude) {
    EnemyList enemies = boot::CoreGameContext::Instance()->EnemyHolder()->Enemies();
    std::erase_if(enemies, [&](const auto& enemy) {
        const engine::Vec3 offset = enemy->GetPosition() - fromPosition;
        // Comparing squares spares a root. At range 5 an offset of (3, 0, 4) gives 25 > 25, which
        // is false, so an enemy right on the edge stays.
        return glm::dot(offset, offset) > range * range || !enemy->IsAlive();
    });
    RemoveExcludes(enemies, exclude);
    return enemies;
}

}  // namespace casting
