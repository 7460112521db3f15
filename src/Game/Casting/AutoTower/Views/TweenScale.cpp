/*
 * Runs a scale animation as a routine, one step per frame.
 */
#include "Game/Casting/AutoTower/Views/TweenScale.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"

namespace casting {

ENGINE_REGISTER(TweenScale, &TweenScale::PlayAnimation, &TweenScale::Stop)

void TweenScale::FirstUpdate() {
    if (playOnStart) {
        PlayAnimation();
    }
}

void TweenScale::PlayAnimation() {
    // Otherwise two routines would write the same scale.
    Stop();
    _scaleRoutine = Start(Scale());
}

engine::Routine TweenScale::Scale() {
    // A duration of 0 skips the loop, which avoids the division and leaves the scale alone.
    for (float time = 0; time < _duration;) {
        time += engine::Time::Delta();
        tweenTransform->SetLocalScale(engine::Lerp(scaleFrom, scaleTo, curve.Evaluate(time / _duration)));
        co_await engine::NextFrame{};
    }
}

}  // namespace casting
