/*
 * Turns a unit towards its target with a short rotation tween.
 */
#include "Game/Battlefield/GameUnits/Movement/Movable.h"

#include "Engine/Animation/Tween.h"

namespace battlefield {

namespace {

constexpr float TurnSeconds = 0.5f;

}  // namespace

void Movable::RotateToTarget() {
    // Ends a turn still under way, so that two tweens don't work on the same rotation. This
    // happens even when there is no target to turn to.
    StopRotate();
    if (const std::optional<engine::Vec3> target = GetTargetPosition()) {
        engine::Transform& unit = GetTransform();
        const engine::Quat facing =
            engine::LookRotation(engine::Flat(*target - unit.Position()), unit.Rotation());
        _rotationAnimation = engine::TweenRotation(unit, facing, TurnSeconds).Play(*this);
    }
}

}  // namespace battlefield
