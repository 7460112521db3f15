#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Component.h"

namespace common {

/// Scales an object along a curve, in game time.
class ScaleAnimator {
public:
    static engine::Routine Scale(engine::Ref<engine::Transform> sourceTransform, engine::Vec3 startScale,
                                 engine::Vec3 endScale, float time, engine::Curve scaleCurve);
};

}  // namespace common
