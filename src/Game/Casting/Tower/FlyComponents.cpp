/*
 * Moves projectiles in the frame update while a routine waits for the flight to end. Each Fly
 * stores its goal and then awaits FlyUntilStopped, which raises the flying flag. From then on
 * Update hands speed times frame time to Advance, until Land or StopMove lowers the flag and the
 * waiting routine can finish.
 */
#include "Game/Casting/Tower/FlyComponents.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Game/Casting/AutoTower/ITarget.h"
#include "Game/Casting/AutoTower/Projectiles/FlightHeight.h"
#include "Game/Common/Helpers/MathHelpers.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace casting {

ENGINE_REGISTER(FlyToDirectionComponent)
ENGINE_REGISTER(FlyToTargetComponent)

engine::Routine ProjectileMovableComponent::FlyUntilStopped(float speed) {
    _speed = speed;
    _isFlying = true;
    co_await engine::While([this] { return _isFlying; });
}

void ProjectileMovableComponent::StopMove() {
    _isFlying = false;
    _speed = 0;
}

void ProjectileMovableComponent::Update() {
    if (!_isFlying) {
        return;
    }
    try {
        Advance(_speed * engine::Time::Delta());
    } catch (const std::exception& error) {
        common::Logger::LogException(error);
        // Lowering the flag lets the awaiting Fly finish. The call is virtual, so a chasing
        // projectile drops its target too.
        StopMove();
    }
}

engine::Routine FlyToDirectionComponent::Fly(engine::Vec3 direction, float speed) {
    _direction = direction;
    co_await FlyUntilStopped(speed);
}

engine::Routine FlyToTargetComponent::Fly(engine::Ref<ITarget> target, float speed, float stopDistance) {
    _target = target;
    _stopDistance = stopDistance;
    // Set from the start, so that a target that dies before the first move still leaves a place to
    // fly to.
    _leastTargetPosition = target->GetPosition();
    // Comes last, because the flag it raises lets Update call Advance, which reads the three
    // fields above.
    co_await FlyUntilStopped(speed);
}

void FlyToTargetComponent::StopMove() {
    _target = {};
    ProjectileMovableComponent::StopMove();
}

void FlyToTargetComponent::Advance(float distance) {
    if (_target && _target->IsAlive()) {
        _leastTargetPosition = _target->GetPosition();
    } else {
        _target = {};  // a pooled enemy may live again elsewhere before the flight is over
    }
    // The step and the arrival test share this goal, so the stop distance is measured from it and
    // not from the target's own position.
    const engine::Vec3 goal = AtFlightHeight(_leastTargetPosition);
    const engine::Vec3 position = engine::MoveTowards(GetTransform().Position(), goal, distance);
    GetTransform().SetPosition(position);
    if (common::MathHelpers::InRange(position, goal, _stopDistance)) {
        Land();
    }
}

}  // namespace casting
