/*
 * Hands its enemy to the HandTargetSelector of the game context on a click; since the selector
 * toggles, clicking the current target again clears it.
 */
#include "Game/Battlefield/HandTargeting/EnemyClickCatcher.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/HandTargeting/HandTargetSelector.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace battlefield {

ENGINE_REGISTER(EnemyClickCatcher)

void EnemyClickCatcher::OnPointerClick(const ui::PointerEvent& /*event*/) {
    boot::CoreGameContext::Instance()->HandTargetSelector()->SetTarget(enemy);
}

}  // namespace battlefield
