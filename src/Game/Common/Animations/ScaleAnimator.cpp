/*
 * Writes a transform's scale once a frame until the time is up; a time of zero writes nothing.
 */
#include "Game/Common/Animations/ScaleAnimator.h"

#include "Engine/Core/Time.h"

namespace common {

engine::Routine ScaleAnimator::Scale(engine::Ref<engine::Transform> sourceTransform, engine::Vec3 startScale,
                                     engine::Vec3 endScale, float time, engine::Curve scaleCurve) {
    for (float timer = 0; timer < time;) {
        // The timer advances before the write, so the last write reads the curve at 1 or just past
        // it.
        timer += engine::Time::Delta();
        sourceTransform->SetLocalScale(engine::Lerp(startScale, endScale, scaleCurve.Evaluate(timer / time)));
        co_await engine::EndOfFrame{};
    }
}

}  // namespace common
