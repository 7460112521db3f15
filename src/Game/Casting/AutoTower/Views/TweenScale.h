#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Component.h"

namespace casting {

/// Animates a scale between two values along a curve, in game time.
class TweenScale final : public engine::Component {
public:
    /// Also stretches the animation that is running.
    void SetDuration(float newDuration) { _duration = newDuration; }
    void PlayAnimation();
    void Stop() { _scaleRoutine.Stop(); }

private:
    void WhenCreated() override { _duration = duration; }
    void FirstUpdate() override;
    engine::Routine Scale();

    engine::Ref<engine::Transform> tweenTransform;
    bool playOnStart = false;
    float duration = 1;
    engine::Vec3 scaleFrom;
    engine::Vec3 scaleTo;
    engine::Curve curve;
    engine::RoutineHandle _scaleRoutine;
    float _duration = 1;

    ENGINE_FIELDS(TweenScale, tweenTransform, playOnStart, duration, scaleFrom, scaleTo, curve)
};

}  // namespace casting
