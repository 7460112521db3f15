/*
 * Scales a transform along a curve for a moment, with one pulse at a time.
 */
#include "Game/Bonuses/CastleReactions/CastleSizeAnimation.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"

namespace bonuses {

ENGINE_REGISTER(CastleSizeAnimation, &CastleSizeAnimation::Debug_TriggerAnimation)

void CastleSizeAnimation::OnBonusGrade() {
    // In the middle of a pulse the current scale is a swollen one. Taking it for the rest scale
    // would leave the castle a little larger after each quick repeat.
    if (!_pulse.IsRunning()) {
        _restScale = transformToAnimate->LocalScale();
    }
    _pulse.Stop();
    _pulse = Start(Pulse());
}

engine::Routine CastleSizeAnimation::Pulse() {
    for (float time = 0; time < gradeDuration; time += engine::Time::Delta()) {
        transformToAnimate->SetLocalScale(
            engine::Lerp(_restScale, gradeScale, gradeAnimationCurve.Evaluate(time / gradeDuration)));
        co_await engine::NextFrame{};
    }
    // The curve need not end at 0, so the rest scale is set outright.
    transformToAnimate->SetLocalScale(_restScale);
}

}  // namespace bonuses
