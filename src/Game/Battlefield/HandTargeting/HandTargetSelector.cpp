#include "Game/Battlefield/HandTargeting/HandTargetSelector.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/GameUnits/Enemy.h"

namespace battlefield {

ENGINE_REGISTER(HandTargetSelector)

void HandTargetSelector::SetTarget(engine::Ref<Enemy> enemy) {
    // The mark of a dying enemy would follow it out of the pool again.
    if (!enemy->IsAlive()) {
        return;
    }
    if (_currentTargetEnemy && _currentTargetEnemy->IsHandTargeted()) {
        _currentTargetEnemy->UnSetHandTargeted();
    }
    if (enemy == _currentTargetEnemy) {
        _currentTargetEnemy = {};
    } else {
        // Kept until that enemy dies, also once another is the target.
        _currentTargetEnemy = enemy;
        enemy->DeathAction.Subscribe(this, &HandTargetSelector::OnEnemyDead);
        enemy->SetHandTargeted();
    }
    TargetChanged.Raise();
}

void HandTargetSelector::OnEnemyDead(engine::Ref<Enemy> enemy) {
    engine::Guarded([&] {
        enemy->DeathAction.Unsubscribe(this, &HandTargetSelector::OnEnemyDead);
        if (enemy->IsHandTargeted()) {
            enemy->UnSetHandTargeted();
        }
        if (enemy == _currentTargetEnemy) {
            _currentTargetEnemy = {};
            TargetChanged.Raise();
        }
    });
}

}  // namespace battlefield
