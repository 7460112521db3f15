#pragma once

#include <span>
#include <vector>

#include "Engine/Physics/Collider.h"
#include "Game/Battlefield/Damage/DamageProvider.h"
#include "Game/Battlefield/Damage/TargetTagConstants.h"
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

    /// Hits the living enemies in the sphere, and returns them.
    static std::vector<engine::Ref<Enemy>> DamageEnemies(IDamageProvider& provider, engine::Vec3 center,
                                                         float radius, int damage, DamageType damageType) {
        return GetEnemiesFromColliders(provider.MakeDamage(center, radius, damage, damageType,
                                                           TargetTagConstants::Enemy,
                                                           TargetTagConstants::EnemyLayerMask()));
    }
};

}  // namespace battlefield
