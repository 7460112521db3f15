/*
 * Runs the show and hide legs through ScaleAnimator, based on the scale captured at creation.
 */
#include "Game/Common/Animations/ShowHideScaleAnimator.h"

#include "Engine/Assets/Register.h"
#include "Game/Common/Animations/ScaleAnimator.h"

namespace common {

ENGINE_REGISTER(ShowHideScaleAnimator)
ENGINE_REGISTER(FigureHighlighting)

engine::Routine ShowHideScaleAnimator::ShowRoutine() {
    co_await ScaleAnimator::Scale(GetTransform(), {}, _originalScale * scaleFactor, showDuration, showCurve);
}

engine::Routine ShowHideScaleAnimator::HideRoutine() {
    // Starts from the current scale, not the full one, so hiding after a show that was cut short
    // does not jump.
    co_await ScaleAnimator::Scale(GetTransform(), GetTransform().LocalScale(), {}, hideDuration, hideCurve);
}

}  // namespace common
