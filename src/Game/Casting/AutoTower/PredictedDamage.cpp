/*
 * Announces expected damage to a group of enemies for as long as the object lives, under one id
 * that the destructor uses to withdraw it.
 */
#include "Game/Casting/AutoTower/PredictedDamage.h"

#include "Engine/Core/Random.h"
#include "Game/Battlefield/GameUnits/Enemy.h"

namespace casting {

PredictedDamage::PredictedDamage(EnemyList enemies, float damage)
    : _enemies(std::move(enemies)), _damageId(engine::NewGuid()) {
    std::erase_if(_enemies, [](const auto& enemy) { return !enemy || !enemy->IsAlive(); });
    for (const engine::Ref<battlefield::Enemy>& enemy : _enemies) {
        enemy->DamagePredictor().AddPossibleDamage(_damageId, damage);
    }
}

PredictedDamage::~PredictedDamage() {
    for (const engine::Ref<battlefield::Enemy>& enemy : _enemies) {
        // An enemy that was alive at the start may be gone by now.
        if (enemy) {
            enemy->DamagePredictor().RemovePossibleDamage(_damageId);
        }
    }
}

}  // namespace casting
