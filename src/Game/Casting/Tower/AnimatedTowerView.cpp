/*
 * Starts a random attack animation and holds the caller until its delay is over.
 */
#include "Game/Casting/Tower/AnimatedTowerView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Game/Common/Animations/AnimatorUtility.h"

namespace casting {

ENGINE_REGISTER(AnimatedTowerView)

engine::Routine AnimatedTowerView::Attack() {
    if (!animator) {
        co_return;
    }
    // The number of delays is also the number of attacks to choose from.
    _attackIndex = engine::GameRandom().Range(0, engine::Count(attackIndexDelay));
    // Set before the trigger, so the index is in place when the attack starts.
    common::AnimatorUtility::SetIntegerSafe(*animator, "RandomAttackIndex", _attackIndex);
    animator->SetTrigger("Attack");
    co_await engine::Seconds(engine::At(attackIndexDelay, _attackIndex));
}

}  // namespace casting
