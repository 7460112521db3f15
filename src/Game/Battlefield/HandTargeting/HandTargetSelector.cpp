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
    const bool wasTarget = enemy == _currentTargetEnemy;
    ReleaseTarget();
    if (!wasTarget) {
        _currentTargetEnemy = enemy;
        enemy->DeathAction.Subscribe(this, &HandTargetSelector::OnEnemyDead);
        enemy->SetHandTargeted();
    }
    TargetChanged.Raise();
}

void HandTargetSelector::OnEnemyDead() {
    engine::Guarded([&] {
        ReleaseTarget();
        TargetChanged.Raise();
    });
}

void HandTargetSelector::ReleaseTarget() {
    if (const engine::Ref<Enemy> target = std::exchange(_currentTargetEnemy, nullptr)) {
        target->DeathAction.Unsubscribe(this);
        target->UnSetHandTargeted();
    }
}

}  // namespace battlefield
