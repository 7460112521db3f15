/*
 * Moves a rectangle's bottom edge to another's top edge, either when called or once after a delay
 * that Update counts down.
 */
#include "Game/Common/Adaptive/RectTransformSizer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Canvas.h"

namespace common {

ENGINE_REGISTER(RectTransformSizer)

void RectTransformSizer::PreformAction() {
    engine::RectTransform& rect = *changeTransform;
    const float gap =
        (rect.WorldRect().min.y - targetTransform->WorldRect().max.y) / (canvas ? canvas->ScaleFactor() : 1);
    // A positive gap lowers the bottom edge and a negative one raises it: a bottom at 300 above a
    // top at 100, at canvas scale 2, goes down by 100 units.
    rect.SetOffsets(rect.OffsetMin() - engine::Vec2(0, gap), rect.OffsetMax());
}

void RectTransformSizer::FirstUpdate() {
    if (performOnStart) {
        _timeLeft = preformDelay;
    }
}

void RectTransformSizer::Update() {
    if (_timeLeft && (*_timeLeft -= engine::Time::Delta()) <= 0) {
        _timeLeft.reset();
        PreformAction();
    }
}

}  // namespace common
