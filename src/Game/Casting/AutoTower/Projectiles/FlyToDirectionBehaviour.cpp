/*
 * Runs a straight flight as one awaited call and counts its hits. The last allowed hit and the
 * timer both end it by stopping the movable component, whereupon StartFly goes on to close the
 * flight.
 */
#include "Game/Casting/AutoTower/Projectiles/FlyToDirectionBehaviour.h"

#include "Engine/Assets/Register.h"
#include "Engine/Physics/Collider.h"
#include "Game/Casting/Tower/FlyComponents.h"

namespace casting {

ENGINE_REGISTER(FlyToDirectionBehaviour)

engine::Routine FlyToDirectionBehaviour::StartFly(ProjectileViewSettings viewSettings, engine::Vec3 direction,
                                                  float speed, int penetrations) {
    _penetrations = penetrations;
    _currentPenetrations = 0;
    _autoStopRoutine = Start(AutoStop());
    BeginFlight(viewSettings);
    co_await movableComponent->Fly(direction, speed);
    // EndFlight reaches the Stop below, which also cancels the timer; left running, it could cut
    // short the next flight of this pooled object.
    EndFlight(viewSettings);
}

void FlyToDirectionBehaviour::Stop() {
    ProjectileBehaviour::Stop();
    _autoStopRoutine.Stop();
    movableComponent->StopMove();
}

void FlyToDirectionBehaviour::Hit() {
    if (!movableComponent->IsFlying()) {
        return;  // spent on an earlier contact of this frame
    }
    // With 2 penetrations the first hit makes the count 1 and the flight goes on, and the second
    // makes it 2 and ends it. With 0 or 1 the first hit ends it.
    if (++_currentPenetrations >= _penetrations) {
        movableComponent->StopMove();
    }
    HitEvent.Raise();
}

engine::Routine FlyToDirectionBehaviour::AutoStop() {
    co_await engine::Seconds(autoStopFlyingSeconds);
    movableComponent->StopMove();
}

}  // namespace casting
