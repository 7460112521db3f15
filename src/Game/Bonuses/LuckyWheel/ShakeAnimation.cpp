/*
 * Moves a rectangle to a new random offset every frame, scaled by a curve, and returns it to the
 * position stored at the first update. Starting again replaces the shake under way.
 */
#include "Game/Bonuses/LuckyWheel/ShakeAnimation.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace bonuses {

ENGINE_REGISTER(ShakeAnimation)

void ShakeAnimation::StartShake(float duration) {
    StopShake();
    _shakeRoutine = Start(Shake(duration));
}

void ShakeAnimation::StopShake() {
    if (_shakeRoutine.IsRunning()) {
        _shakeRoutine.Stop();
        targetRectTransform->SetAnchoredPosition(_initialPosition);
    }
}

engine::Routine ShakeAnimation::Shake(float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        const float reach = shakeCurve.Evaluate(elapsed / duration) * shakeMagnitude;
        // Offsets start from the stored position, not the current one, so they don't add up to a
        // drift.
        targetRectTransform->SetAnchoredPosition(
            _initialPosition + reach * engine::Vec2(engine::VisualRandom().InsideUnitSphere()));
        elapsed += engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    targetRectTransform->SetAnchoredPosition(_initialPosition);
}

}  // namespace bonuses
