/*
 * Holds the steps that detectors share: finding the enemy behind a collider, and cutting,
 * filtering or sorting an enemy list in place.
 */
#include "Game/Casting/Tower/TargetDetector.h"

#include <algorithm>

#include "Engine/Core/Checked.h"
#include "Engine/Physics/Collider.h"
#include "Game/Battlefield/GameUnits/Enemy.h"

namespace casting {

engine::Ref<battlefield::Enemy> TargetDetector::TryGetEnemy(const engine::Collider& other) {
    return other.Owner().Get<battlefield::Enemy>();
}

void TargetDetector::KeepFirst(EnemyList& enemies, int count) {
    // The clamp turns a negative count into an empty list and keeps a large one from padding the
    // list with empty links: 5 wanted out of 3 found leaves 3.
    enemies.resize(engine::Clamp(count, 0, engine::Count(enemies)));
}

void TargetDetector::RemoveExcludes(EnemyList& source, const EnemyList& exclude) {
    std::erase_if(source, [&](const auto& enemy) { return engine::Contains(exclude, enemy); });
}

void TargetDetector::SortEnemiesByDistance(EnemyList& enemies, engine::Vec3 fromPosition) {
    // Squared distances give the same order as distances, and enemies equally far away keep the
    // order they came in.
    std::ranges::stable_sort(enemies, {}, [&](const auto& enemy) {
        const engine::Vec3 offset = enemy->GetPosition() - fromPosition;
        return glm::dot(offset, offset);
    });
}

void TargetDetector::SortEnemiesByAxisZ(EnemyList& enemies, engine::Vec3 fromPosition) {
    std::ranges::stable_sort(
        enemies, {}, [&](const auto& enemy) { return std::abs(enemy->GetPosition().z - fromPosition.z); });
}

}  // namespace casting
