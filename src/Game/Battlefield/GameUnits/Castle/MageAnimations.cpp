/*
 * Sets the mage's win and lose flags as opposites, so one is always cleared.
 */
#include "Game/Battlefield/GameUnits/Castle/MageAnimations.h"

#include "Engine/Assets/Register.h"

namespace battlefield {

ENGINE_REGISTER(MageAnimations)

void MageAnimations::SetResult(bool hasWon) {
    animator->SetBool("Win", hasWon);
    animator->SetBool("Lose", !hasWon);
}

}  // namespace battlefield
