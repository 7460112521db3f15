#pragma once

#include "Game/Casting/AutoTower/Projectiles/ProjectileBehaviour.h"
#include "Game/Casting/AutoTower/Projectiles/ProjectileViewSettings.h"

namespace casting {

class FlyToDirectionComponent;

/// Flies straight on until it has made `penetrations` hits, and at least one, or until its time is up.
class FlyToDirectionBehaviour final : public ProjectileBehaviour {
public:
    engine::Routine StartFly(ProjectileViewSettings viewSettings, engine::Vec3 direction, float speed,
                             int penetrations);
    void Stop() override;

private:
    void Hit() override;
    engine::Routine AutoStop();

    engine::Ref<FlyToDirectionComponent> movableComponent;
    float autoStopFlyingSeconds = 2;
    int _penetrations = 0;
    int _currentPenetrations = 0;
    engine::RoutineHandle _autoStopRoutine;

    ENGINE_FIELDS(FlyToDirectionBehaviour, movableComponent, autoStopFlyingSeconds)
};

}  // namespace casting
