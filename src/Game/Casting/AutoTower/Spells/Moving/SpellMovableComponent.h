#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace casting {

/// The base of what moves a spell's view, a frame at a time.
class SpellMovableComponent : public engine::Component {
public:
    /// Steps straight towards the target and never past it: at `maxMoveSpeed` from `maxMoveSpeedDistance`
    /// away or more, slowing evenly to `moveSpeed` on arrival.
    void Move(engine::Vec3 target, float moveSpeed, float maxMoveSpeed, float maxMoveSpeedDistance);

    /// Turns the container towards the way from `from` to `to`, if that is longer than the threshold.
    /// The speed is in radians a second.
    static void Rotate(engine::Transform& rotationContainer, engine::Vec3 from, engine::Vec3 to,
                       float rotationThreshold, float rotationSpeed, bool blockXRotation);

    /// Where the last step ended. A mover sets it when a movement begins.
    engine::Vec3 LastPosition;
};

}  // namespace casting
