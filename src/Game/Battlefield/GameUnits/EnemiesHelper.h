#pragma once

#include <span>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "Game/Battlefield/GameUnits/Enemy.h"

namespace battlefield {

/// Turns the colliders of a hit into its enemies.
class EnemiesHelper {
public:
    /// In the colliders' order, once for each collider that has an enemy.
    static std::vector<engine::Ref<Enemy>> GetEnemiesFromColliders(
        std::span<const engine::Ref<engine::Collider>> colliders) {
        std::vector<engine::Ref<Enemy>> enemies;
        for (const engine::Ref<engine::Collider>& collider : colliders) {
            if (const engine::Ref<Enemy> enemy = collider->Owner().Get<Enemy>()) {
                enemies.push_back(enemy);
            }
        }
        return enemies;
    }
};

}  // namespace battlefield
