#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Component.h"

namespace bonuses {

/// Rattles a rectangle about its place, on game time.
class ShakeAnimation final : public engine::Component {
public:
    void StartShake(float duration);
    /// Puts the rectangle back, if it is shaking.
    void StopShake();

private:
    void FirstUpdate() override { _initialPosition = targetRectTransform->AnchoredPosition(); }
    engine::Routine Shake(float duration);

    engine::Ref<engine::RectTransform> targetRectTransform;
    float shakeMagnitude = 10;  // design pixels
    engine::Curve shakeCurve;
    engine::Vec2 _initialPosition{0};
    engine::RoutineHandle _shakeRoutine;

    ENGINE_FIELDS(ShakeAnimation, targetRectTransform, shakeMagnitude, shakeCurve)
};

}  // namespace bonuses
