// The two ways to move a projectile. `Fly` lasts as long as the flight; the moving is done in the update.
#pragma once

#include "Engine/Scene/Component.h"

namespace casting {

class ITarget;

class IFlyToDirection {
public:
    virtual ~IFlyToDirection() = default;

    virtual engine::Routine Fly(engine::Vec3 direction, float speed) = 0;
};

class IFlyToTarget {
public:
    virtual ~IFlyToTarget() = default;

    virtual engine::Routine Fly(engine::Ref<ITarget> target, float speed, float stopDistance) = 0;
};

/// Moves its object while a flight lasts.
class ProjectileMovableComponent : public engine::Component {
public:
    bool IsFlying() const { return _isFlying; }
    /// Also forgets the speed.
    virtual void StopMove();

protected:
    engine::Routine FlyUntilStopped(float speed);
    /// Ends the flight, keeping what it was told.
    void Land() { _isFlying = false; }
    /// One frame's move. An error in it is logged and ends the flight.
    virtual void Advance(float distance) = 0;

private:
    void Update() final;

    bool _isFlying = false;
    float _speed = 0;
};

/// Flies straight until it is stopped. The length of the direction scales the speed.
class FlyToDirectionComponent final : public ProjectileMovableComponent, public IFlyToDirection {
public:
    engine::Routine Fly(engine::Vec3 direction, float speed) override;

private:
    void Advance(float distance) override { GetTransform().Translate(_direction * distance); }

    engine::Vec3 _direction;
};

/// Chases a target, or the place where it was last seen alive, until it is nearer than the stop distance.
class FlyToTargetComponent final : public ProjectileMovableComponent, public IFlyToTarget {
public:
    engine::Routine Fly(engine::Ref<ITarget> target, float speed, float stopDistance) override;
    /// Also forgets the target.
    void StopMove() override;

private:
    void Advance(float distance) override;

    engine::Ref<ITarget> _target;
    float _stopDistance = 0;
    engine::Vec3 _leastTargetPosition;
};

}  // namespace casting
