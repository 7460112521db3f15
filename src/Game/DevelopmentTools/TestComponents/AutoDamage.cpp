/*
 * Keeps a list of the enemies in contact with the zone and damages them on each timer tick.
 * `OnContactBegin` adds an enemy once, even if it touches with several colliders, and
 * `OnContactEnd` takes it out.
 */
#include "Game/DevelopmentTools/TestComponents/AutoDamage.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Physics/Collider.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/Health.h"

namespace devtools {

using EnemyRef = engine::Ref<battlefield::Enemy>;

ENGINE_REGISTER(AutoDamage)

void AutoDamage::OnContactBegin(engine::Ref<engine::Collider> other) {
    const EnemyRef enemy = other->Owner().Get<battlefield::Enemy>();
    if (enemy && !engine::Contains(_targets, enemy)) {
        _targets.push_back(enemy);
    }
}

void AutoDamage::OnContactEnd(engine::Ref<engine::Collider> other) {
    std::erase(_targets, other->Owner().Get<battlefield::Enemy>());
}

void AutoDamage::OnTick() {
    for (const EnemyRef& enemy : _targets) {
        if (enemy) {
            enemy->Health()->ApplyDamage(damagePerSecond, battlefield::DamageType::Default);
        }
    }
    // Runs after the loop, because erasing inside it would invalidate its iterators. Dead or
    // inactive enemies leave here without waiting for `OnContactEnd`.
    std::erase_if(_targets, [](const EnemyRef& enemy) {
        return !enemy || !enemy->Health()->IsAlive() || !enemy->Owner().IsActive();
    });
}

}  // namespace devtools
