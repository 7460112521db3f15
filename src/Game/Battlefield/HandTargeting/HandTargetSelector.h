#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace battlefield {

class Enemy;

/// Knows the one enemy, if any, that the player has tapped to have the spells prefer it.
class HandTargetSelector final : public engine::Component {
public:
    /// Marks the enemy in place of the last; the marked one is unmarked instead. A dying enemy is ignored.
    void SetTarget(engine::Ref<Enemy> enemy);

    engine::Ref<Enemy> CurrentTargetEnemy() const { return _currentTargetEnemy; }
    bool HasTargetEnemy() const { return static_cast<bool>(_currentTargetEnemy); }

    engine::Event<> TargetChanged;

private:
    void OnEnemyDead(engine::Ref<Enemy> enemy);

    engine::Ref<Enemy> _currentTargetEnemy;
};

}  // namespace battlefield
