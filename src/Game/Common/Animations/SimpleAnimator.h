#pragma once

#include <functional>

#include "Game/Common/Animations/ScaleAnimator.h"

namespace common {

/// Slides and turns objects along curves, in routines of its owner. The callbacks may be empty.
class SimpleAnimator {
public:
    using Target = engine::Ref<engine::Transform>;

    explicit SimpleAnimator(engine::Ref<engine::Component> owner) : _owner(owner) {}

    void SlidingAnimation(Target target, engine::Vec3 targetPosition, float duration, engine::Curve curve,
                          std::function<void()> finishCallback = {}) const;
    void RotationAnimation(Target target, engine::Vec3 direction, float duration, engine::Curve curve,
                           std::function<void()> finishCallback = {}) const;

    /// Reports each point of the way, and last of all the target.
    static engine::Routine SlidingPositionRoutine(engine::Vec3 start, engine::Vec3 target, float duration,
                                                  engine::Curve curve,
                                                  std::function<void(engine::Vec3)> onChanged);
    static constexpr auto ScaleRoutine = &ScaleAnimator::Scale;

    /// Whether facing `direction` takes a turn of more than so many degrees.
    static bool NeedToRotate(const engine::Transform& target, engine::Vec3 direction, float angleOffset);

private:
    engine::Ref<engine::Component> _owner;
};

}  // namespace common
