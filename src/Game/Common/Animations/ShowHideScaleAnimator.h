#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Component.h"

namespace common {

/// Grows its object from nothing to the scale it was made with, and shrinks it away again.
class ShowHideScaleAnimator final : public engine::Component {
public:
    engine::Routine ShowRoutine();
    engine::Routine HideRoutine();

private:
    void WhenCreated() override { _originalScale = GetTransform().LocalScale(); }

    float scaleFactor = 1;
    float showDuration = 0.5f;
    float hideDuration = 0.5f;
    engine::Curve showCurve;
    engine::Curve hideCurve;
    engine::Vec3 _originalScale{1};

    ENGINE_FIELDS(ShowHideScaleAnimator, scaleFactor, showDuration, hideDuration, showCurve, hideCurve)
};

/// The highlight under a figure, which grows and shrinks.
class FigureHighlighting final : public engine::Component {
public:
    engine::Routine Show() { return scaleAnimator->ShowRoutine(); }
    engine::Routine Hide() { return scaleAnimator->HideRoutine(); }

private:
    engine::Ref<ShowHideScaleAnimator> scaleAnimator;

    ENGINE_FIELDS(FigureHighlighting, scaleAnimator)
};

}  // namespace common
