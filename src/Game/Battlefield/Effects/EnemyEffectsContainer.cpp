/*
 * Answers the effects' questions about a unit by forwarding them to its enemy, so health, speed
 * and enemy effects can all bind here.
 */
#include "Game/Battlefield/Effects/EnemyEffectsContainer.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Effects/EffectsViewContainer.h"
#include "Game/Battlefield/GameUnits/Enemy.h"

namespace battlefield {

ENGINE_REGISTER(EnemyEffectsContainer)

bool EnemyEffectsContainer::CanApplyNewEffect() const {
    // A dead enemy takes no new effects.
    return enemy->IsAlive();
}

engine::Ref<FloatParameterController> EnemyEffectsContainer::GetMovableSpeedController() const {
    return enemy->SpeedModifiersController();
}

engine::Ref<Health> EnemyEffectsContainer::GetHealth() const {
    return enemy->Health();
}

}  // namespace battlefield
