/*
 * Starts a timed animation at each hit and passes its progress to the colour animators. The
 * animation object is made once on creation and reused, so creation must come before the first
 * hit.
 */
#include "Game/Battlefield/GameUnits/Castle/CastleDamageAnimatorController.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/HealthViews/AccumulatingChangesAnimation.h"

namespace battlefield {

ENGINE_REGISTER(CastleDamageAnimatorController)

void CastleDamageAnimatorController::StartDamageAnimation() {
    // Each hit passes the same 0, as the callback uses nothing but the progress.
    _healthAnimation->NewChange(0);
}

void CastleDamageAnimatorController::WhenCreated() {
    _healthAnimation = std::make_shared<AccumulatingChangesAnimation>(
        0, this, [this](float progress, float, bool) { UpdateView(progress); }, changeAnimationDuration);
}

void CastleDamageAnimatorController::UpdateView(float progress) {
    for (const engine::Ref<ColorAnimator>& animator : damageColorAnimators) {
        animator->UpdateView(progress);
    }
}

}  // namespace battlefield
