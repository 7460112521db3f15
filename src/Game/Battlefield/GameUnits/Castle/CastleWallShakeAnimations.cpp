/*
 * Shakes a transform sideways around its rest position when the castle is hit, by random offsets
 * that shrink over the duration.
 */
#include "Game/Battlefield/GameUnits/Castle/CastleWallShakeAnimations.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace battlefield {

ENGINE_REGISTER(CastleWallShakeAnimations)

void CastleWallShakeAnimations::OnTakeDamage() {
    // Two shakes at once would both write the position, so the old one ends first.
    _shaking.Stop();
    _shaking = Start(Shake());
}

void CastleWallShakeAnimations::WhenCreated() {
    // Read once, so that a hit during a shake does not take a displaced position for the resting
    // one.
    _defaultPosition = shakeObjectTransform->LocalPosition();
}

engine::Routine CastleWallShakeAnimations::Shake() {
    engine::Vec3 offset;
    for (float time = 0; time < shakeDuration; time += engine::Time::Delta()) {
        // Falls evenly: from 0.2 over 0.3 seconds, it is 0.1 after 0.15 seconds.
        const float amplitude = startAmplitude * (1 - time / shakeDuration);
        const engine::Vec3 jolt{engine::VisualRandom().Range(-amplitude, amplitude), 0,
                                engine::VisualRandom().Range(-amplitude, amplitude)};
        // With a factor of 0.8, the halving leaves 0.1 of the last offset plus 0.4 of the new
        // jolt.
        offset = engine::LerpUnclamped(offset, jolt, smoothFactor) * 0.5f;
        shakeObjectTransform->SetLocalPosition(_defaultPosition + offset);
        co_await engine::NextFrame{};
    }
}

}  // namespace battlefield
