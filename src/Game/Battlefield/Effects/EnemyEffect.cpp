/*
 * Binds an effect to the enemy behind its container.
 */
#include "Game/Battlefield/Effects/EnemyEffect.h"

#include "Game/Battlefield/Effects/EffectsContainer.h"

namespace battlefield {

bool EnemyEffect::ActionTrySetUp(EffectsContainer& container) {
    const auto* unit = dynamic_cast<IEnemyEffectContainer*>(&container);
    // Without the enemy interface the link stays empty, which refuses the effect.
    _enemy = unit ? unit->GetEnemy() : nullptr;
    return static_cast<bool>(_enemy);
}

}  // namespace battlefield
