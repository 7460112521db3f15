/*
 * Switches the marker object and its switchers with one flag, the object first, so both follow the
 * same state.
 */
#include "Game/Battlefield/HandTargeting/EnemyHandTargetView.h"

#include "Engine/Assets/Register.h"

namespace battlefield {

ENGINE_REGISTER(EnemyHandTargetView)

void EnemyHandTargetView::SetShown(bool shown) {
    view->SetActive(shown);
    common::SwitchAll(showHideSwitchers, shown);
}

}  // namespace battlefield
