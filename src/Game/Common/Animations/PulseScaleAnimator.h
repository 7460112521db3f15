#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Component.h"

namespace common {

/// Grows its object from nothing, pulses it a few times and shrinks it away.
class PulseScaleAnimator final : public engine::Component {
public:
    /// Takes the place of a running pulse, and waits for the new one.
    engine::Routine PulseCoroutine(int count, engine::Vec3 originalScale);
    /// Leaves the object at its original scale.
    void StopPulse();

private:
    engine::Routine Pulse();

    float scaleFactor = 1.5f;
    float pulseCycleDuration = 0.5f;
    float showHideDuration = 0.5f;
    engine::Curve scaleUpCurve;
    engine::Curve scaleDownCurve;
    engine::Vec3 _originalScale{1};
    engine::RoutineHandle _pulse;
    int _pulseCount = 0;

    ENGINE_FIELDS(PulseScaleAnimator, scaleFactor, pulseCycleDuration, showHideDuration, scaleUpCurve,
                  scaleDownCurve)
};

}  // namespace common
