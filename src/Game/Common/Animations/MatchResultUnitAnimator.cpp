/*
 * Turns match results into two animator flags. The component subscribes once, at creation, so the
 * game context must exist by then; each result writes both flags, so an earlier outcome does not
 * linger.
 */
#include "Game/Common/Animations/MatchResultUnitAnimator.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Register.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Flow/Initializations/MatchResultEventChanel.h"

namespace common {

ENGINE_REGISTER(MatchResultUnitAnimator)

void MatchResultUnitAnimator::WhenCreated() {
    const auto channel = boot::CoreGameContext::Instance()->MatchResultEventChanel();
    channel->OnMatchResult.Subscribe(this, [this](boot::MatchResult result) {
        animator->SetBool("Win", result == boot::MatchResult::Win);
        animator->SetBool("Lose", result == boot::MatchResult::Lose);
    });
}

}  // namespace common
