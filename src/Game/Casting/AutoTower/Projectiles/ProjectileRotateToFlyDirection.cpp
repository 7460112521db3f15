/*
 * Turns a projectile a little each frame towards the way it has just moved, until StopRotate ends
 * the routine.
 */
#include "Game/Casting/AutoTower/Projectiles/ProjectileRotateToFlyDirection.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"

namespace casting {

ENGINE_REGISTER(ProjectileRotateToFlyDirection)

void ProjectileRotateToFlyDirection::StartRotate() {
    // Ends a routine still running, so that two never turn the projectile at once.
    StopRotate();
    _rotateRoutine = Start(Rotate());
}

engine::Routine ProjectileRotateToFlyDirection::Rotate() {
    engine::Vec3 lastPosition = GetTransform().Position();
    while (true) {
        co_await engine::NextFrame{};
        engine::Transform& transform = GetTransform();
        const engine::Quat wanted =
            engine::LookRotation(transform.Position() - lastPosition, transform.Rotation());
        // At 3.14 radians a second, a frame of 0.02 seconds allows about 3.6 degrees.
        const float maxDegrees = rotateSpeed * engine::Time::Delta() * engine::RadiansToDegrees;
        transform.SetRotation(engine::RotateTowards(transform.Rotation(), wanted, maxDegrees));
        lastPosition = transform.Position();
    }
}

}  // namespace casting
