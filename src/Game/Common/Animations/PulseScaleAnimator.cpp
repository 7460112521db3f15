/*
 * Runs showing, pulsing and hiding as one stored routine, with ScaleAnimator doing each leg. Pulse
 * reads its count and scale from fields, so PulseCoroutine sets them before starting it.
 */
#include "Game/Common/Animations/PulseScaleAnimator.h"

#include "Engine/Assets/Register.h"
#include "Game/Common/Animations/ScaleAnimator.h"

namespace common {

ENGINE_REGISTER(PulseScaleAnimator, &PulseScaleAnimator::StopPulse)

engine::Routine PulseScaleAnimator::PulseCoroutine(int count, engine::Vec3 originalScale) {
    _pulseCount = count;
    _originalScale = originalScale;
    // Two running pulses would both write the scale, so the old one stops first.
    _pulse.Stop();
    _pulse = Start(Pulse());
    co_await _pulse;
}

void PulseScaleAnimator::StopPulse() {
    _pulse.Stop();
    GetTransform().SetLocalScale(_originalScale);
}

engine::Routine PulseScaleAnimator::Pulse() {
    const engine::Vec3 peak = _originalScale * scaleFactor;
    co_await ScaleAnimator::Scale(GetTransform(), {}, _originalScale, showHideDuration, scaleUpCurve);
    // With the default cycle of 0.5 seconds, each pulse rises for 0.25 and falls for 0.25. A count
    // of zero goes straight from showing to hiding.
    for (int i = 0; i < _pulseCount; ++i) {
        co_await ScaleAnimator::Scale(GetTransform(), _originalScale, peak, pulseCycleDuration / 2,
                                      scaleUpCurve);
        co_await ScaleAnimator::Scale(GetTransform(), peak, _originalScale, pulseCycleDuration / 2,
                                      scaleDownCurve);
    }
    co_await ScaleAnimator::Scale(GetTransform(), _originalScale, {}, showHideDuration, scaleUpCurve);
}

}  // namespace common
