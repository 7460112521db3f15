/*
 * Moves and turns a spell's view by one frame's share per call, so a mover has to call it every
 * frame.
 */
#include "Game/Casting/AutoTower/Spells/Moving/SpellMovableComponent.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Transform.h"

namespace casting {

void SpellMovableComponent::Move(engine::Vec3 target, float moveSpeed, float maxMoveSpeed,
                                 float maxMoveSpeedDistance) {
    // With speeds 2 and 10 and a slowing distance of 4, a target 2 away gives 0.5 and so a speed
    // of 6. A slowing distance of zero gives 1, the full speed, and avoids a division by zero.
    const float farness =
        maxMoveSpeedDistance > 0 ? glm::distance(LastPosition, target) / maxMoveSpeedDistance : 1;
    const float step = engine::Lerp(moveSpeed, maxMoveSpeed, farness) * engine::Time::Delta();
    LastPosition = engine::MoveTowards(GetTransform().Position(), target, step);
    GetTransform().SetPosition(LastPosition);
}

void SpellMovableComponent::Rotate(engine::Transform& rotationContainer, engine::Vec3 from, engine::Vec3 to,
                                   float rotationThreshold, float rotationSpeed, bool blockXRotation) {
    // With a threshold of zero or more this also keeps a zero direction from LookRotation when the
    // points coincide.
    if (glm::distance(from, to) <= rotationThreshold) {
        return;
    }
    // At 1 radian a second, a frame of 0.1 seconds allows about 5.7 degrees.
    const float maxDegrees = rotationSpeed * engine::Time::Delta() * engine::RadiansToDegrees;
    const engine::Quat turned =
        engine::RotateTowards(rotationContainer.Rotation(), engine::LookRotation(to - from), maxDegrees);
    const engine::Vec3 forward = turned * engine::Forward;
    rotationContainer.LookAlong(blockXRotation ? engine::Flat(forward) : forward);
}

}  // namespace casting
