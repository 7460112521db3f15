/*
 * Moves and turns transforms frame by frame, in routines that the owner component runs.
 * SlidingAnimation and RotationAnimation wrap their motion in RunThenCall, which waits for it to
 * end before the callback. Each motion writes its exact goal after its loop, whatever the curve
 * gave last, so a duration of zero makes just that one write.
 */
#include "Game/Common/Animations/SimpleAnimator.h"

#include <cmath>

#include "Engine/Core/Time.h"

namespace common {

namespace {

engine::Routine RunThenCall(engine::Routine routine, std::function<void()> callback) {
    co_await routine;
    // Calling an empty std::function would throw.
    if (callback) {
        callback();
    }
}

engine::Routine Turn(SimpleAnimator::Target target, engine::Vec3 direction, float duration,
                     engine::Curve curve) {
    // Both ends are fixed here, so a rotation set by others during the turn is overwritten by the
    // next step.
    const engine::Quat from = target->Rotation();
    const engine::Quat to = engine::LookRotation(direction);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += engine::Time::Delta();
        // The last step can overshoot: 0.49 plus 0.02 seconds of a 0.5 second turn gives 1.02,
        // which is clamped to 1.
        target->SetRotation(engine::Slerp(from, to, curve.Evaluate(engine::Clamp01(elapsed / duration))));
        co_await engine::EndOfFrame{};
    }
    target->SetRotation(to);
}

}  // namespace

void SimpleAnimator::SlidingAnimation(Target target, engine::Vec3 targetPosition, float duration,
                                      engine::Curve curve, std::function<void()> finishCallback) const {
    const auto move = [target](engine::Vec3 position) { target->SetPosition(position); };
    _owner->Start(RunThenCall(
        SlidingPositionRoutine(target->Position(), targetPosition, duration, std::move(curve), move),
        std::move(finishCallback)));
}

void SimpleAnimator::RotationAnimation(Target target, engine::Vec3 direction, float duration,
                                       engine::Curve curve, std::function<void()> finishCallback) const {
    _owner->Start(
        RunThenCall(Turn(target, direction, duration, std::move(curve)), std::move(finishCallback)));
}

engine::Routine SimpleAnimator::SlidingPositionRoutine(engine::Vec3 start, engine::Vec3 target,
                                                       float duration, engine::Curve curve,
                                                       std::function<void(engine::Vec3)> onChanged) {
    for (float elapsed = 0; elapsed < duration;) {
        // Reporting before the time advances makes the first point the curve's value at 0, and
        // keeps the ratio below 1 without a clamp.
        onChanged(engine::Lerp(start, target, curve.Evaluate(elapsed / duration)));
        elapsed += engine::Time::Delta();
        co_await engine::EndOfFrame{};
    }
    onChanged(target);
}

bool SimpleAnimator::NeedToRotate(const engine::Transform& target, engine::Vec3 direction,
                                  float angleOffset) {
    constexpr float Aligned = 0.999999f;  // rounding must not read as a turn
    // A quaternion and its negative are the same rotation, hence the absolute value. For unit
    // quaternions the dot product is the cosine of half the angle between them: a quarter turn
    // gives about 0.7071, whose arc cosine of 45 degrees doubles to 90.
    const float likeness = std::abs(glm::dot(target.Rotation(), engine::LookRotation(direction)));
    // The cut-off also keeps a product rounded to just above 1 away from acos, which would return
    // NaN.
    const float angle = likeness > Aligned ? 0 : 2 * std::acos(likeness) * engine::RadiansToDegrees;
    return angle > angleOffset;
}

}  // namespace common
