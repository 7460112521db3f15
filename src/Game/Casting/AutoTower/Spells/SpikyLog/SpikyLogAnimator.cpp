/*
 * Turns the phases of the log into animator parameters: a speed, a one-time trigger for the fall
 * and a flag that holds while it rolls.
 */
#include "Game/Casting/AutoTower/Spells/SpikyLog/SpikyLogAnimator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Register.h"

namespace casting {

ENGINE_REGISTER(SpikyLogAnimator)

void SpikyLogAnimator::Setup(float speed) {
    animator->SetFloat("MoveSpeed", speed);
}

void SpikyLogAnimator::StartFallAnimation() {
    // Clears a rolling flag left set before the fall is triggered.
    StopAnimations();
    animator->SetTrigger("Fall");
}

void SpikyLogAnimator::StartRollAnimation() {
    animator->SetBool("IsRolling", true);
}

void SpikyLogAnimator::StopAnimations() {
    animator->SetBool("IsRolling", false);
}

}  // namespace casting
