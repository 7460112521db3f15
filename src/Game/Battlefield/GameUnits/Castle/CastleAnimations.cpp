/*
 * Spreads castle events to the castle's animation elements by calling the same method on each. A
 * match result is first reduced to a win or a loss.
 */
#include "Game/Battlefield/GameUnits/Castle/CastleAnimations.h"

#include "Engine/Assets/Register.h"

namespace battlefield {

ENGINE_REGISTER(CastleAnimations, &CastleAnimations::DamageAnimation, &CastleAnimations::BonusGradeAnimation,
                &CastleAnimations::HealAnimation, &CastleAnimations::StartWinAnimation,
                &CastleAnimations::StartLoseAnimation)

void CastleAnimations::ResultAnimation(boot::MatchResult matchResult) {
    using enum boot::MatchResult;
    // There is no default case: a value that is not listed leaves the switch and reaches the
    // throw.
    switch (matchResult) {
        case Win:
            return StartWinAnimation();
        case Lose:
        case Leave:
        case GiveUp:
        case Error:
            return StartLoseAnimation();
    }
    throw engine::ArgumentOutOfRangeError("matchResult");
}

// The pointer names a virtual method, so the call runs each element's override, or the empty base
// body.
void CastleAnimations::TellAll(void (CastleAnimationElement::*event)()) {
    for (const engine::Ref<CastleAnimationElement>& element : animationElements) {
        (*element.*event)();
    }
}

}  // namespace battlefield
