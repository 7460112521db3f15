/*
 * Turns a unit's state into animator parameters: a bool for idling, triggers for moving, striking,
 * being hurt and dying, and floats for speed. The last launched state is kept, so that a repeated
 * launch does not fire its trigger again. Both playback speed and walk speed are divided by the
 * unit's size factor.
 */
#include "Game/Battlefield/GameUnits/Animation/UnitAnimator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Effects/DamageColorMeshAnimator.h"
#include "Game/Battlefield/GameUnits/Animation/AnimatorMovementSpeedProvider.h"
#include "Game/Battlefield/GameUnits/UnitSizer.h"
#include "Game/Common/Animations/AnimatorUtility.h"

namespace battlefield {

ENGINE_REGISTER(UnitAnimator)

namespace {

constexpr const char* IdleParameter = "Idle";
constexpr const char* MovementSpeedParameter = "MovementSpeed";
constexpr const char* MoveAnimationSpeedParameter = "MoveAnimationSpeed";

}  // namespace

void UnitAnimator::LaunchStateAnimation(UnitState state, bool forceUpdate) {
    if (!animator || (state == _currentState && !forceUpdate)) {
        return;
    }
    _currentState = state;
    // Written at every launch, so any other state ends the idling, even one that has no trigger.
    animator->SetBool(IdleParameter, state == UnitState::Idle);
    switch (state) {
        case UnitState::Disabled:
        // These two states fire nothing; they only clear the idle flag.
        case UnitState::Pushing:
            break;
        case UnitState::Idle:
            // The size factor may differ from the one at creation, so the walk speed is worked out
            // anew here and for Move.
            ApplyMoveAnimationSpeed();
            break;
        case UnitState::Move:
            ApplyMoveAnimationSpeed();
            animator->SetTrigger("Move");
            break;
        case UnitState::Attack:
            animator->SetTrigger("Attack");
            break;
        case UnitState::GetDamage:
            animator->SetTrigger("GetDamage");
            if (needMeshColorAnimation) {
                damageColorMeshAnimator->StartDamageAnimation();
            }
            break;
        case UnitState::Death:
            animator->SetTrigger("Death");
            break;
        default:
            throw engine::ArgumentOutOfRangeError("state");
    }
}

// Needs no check of the animator: the flag is true only if there was one at creation and it has
// the speed parameter.
void UnitAnimator::UpdateState() {
    if (_hasSpeed) {
        animator->SetFloat(MovementSpeedParameter, speedProvider->GetCurrentSpeed01());
    }
}

void UnitAnimator::SetSpeedModifier(float modifier) {
    if (animator) {
        // With a default speed of 1, a size factor of 2 and a modifier of 0.5, the animator runs
        // at 0.25. The modifier applies to the default speed, not to the current one, so
        // successive calls do not add up.
        animator->SetSpeed(defaultAnimatorSpeed / unitSizer->GetAppliedSizeFactor() * modifier);
    }
}

void UnitAnimator::Debug_MultMoveAnimationModifier(float factor) {
    // Here calls do add up: two calls with 2 make the walk animation four times as fast.
    moveAnimationSpeed *= factor;
    ApplyMoveAnimationSpeed();
}

void UnitAnimator::WhenCreated() {
    _hasSpeed = animator && common::AnimatorUtility::HasParameter(*animator, MovementSpeedParameter);
    ApplyMoveAnimationSpeed();
}

// Without an animator the speed counts as 1, so the unit is not frozen and its hit delay stays as
// configured.
float UnitAnimator::PlaybackSpeed() const {
    return animator ? animator->Speed() : 1;
}

void UnitAnimator::ApplyMoveAnimationSpeed() {
    if (animator && common::AnimatorUtility::HasParameter(*animator, MoveAnimationSpeedParameter)) {
        animator->SetFloat(MoveAnimationSpeedParameter,
                           moveAnimationSpeed / unitSizer->GetAppliedSizeFactor());
    }
}

}  // namespace battlefield
