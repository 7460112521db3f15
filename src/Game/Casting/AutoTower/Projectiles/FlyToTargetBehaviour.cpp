/*
 * Runs a chase as one awaited call that yields a single hit. Contact and arrival both lead to Hit,
 * and `_isTriggered` lets only the first of them through.
 */
#include "Game/Casting/AutoTower/Projectiles/FlyToTargetBehaviour.h"

#include "Engine/Assets/Register.h"
#include "Engine/Physics/Collider.h"
#include "Game/Casting/Tower/FlyComponents.h"

namespace casting {

ENGINE_REGISTER(FlyToTargetBehaviour)

engine::Routine FlyToTargetBehaviour::StartFly(ProjectileViewSettings viewSettings,
                                               engine::Ref<ITarget> target, float speed, float stopDistance) {
    _isTriggered = false;
    BeginFlight(viewSettings);
    co_await movableComponent->Fly(target, speed, stopDistance);
    // Arriving counts as a hit. If a contact ended the chase, the flag is already set and this
    // call does nothing.
    Hit();
    EndFlight(viewSettings);
}

void FlyToTargetBehaviour::Stop() {
    ProjectileBehaviour::Stop();
    _isTriggered = false;
    movableComponent->StopMove();
}

void FlyToTargetBehaviour::Hit() {
    if (!std::exchange(_isTriggered, true)) {
        movableComponent->StopMove();
        HitEvent.Raise();
    }
}

}  // namespace casting
