#pragma once

#include "Game/Casting/AutoTower/Projectiles/ProjectileBehaviour.h"
#include "Game/Casting/AutoTower/Projectiles/ProjectileViewSettings.h"

namespace casting {

class FlyToTargetComponent;
class ITarget;

/// Chases a target and hits exactly once: at its first contact, or else where it arrives.
class FlyToTargetBehaviour final : public ProjectileBehaviour {
public:
    engine::Routine StartFly(ProjectileViewSettings viewSettings, engine::Ref<ITarget> target, float speed,
                             float stopDistance);
    void Stop() override;

private:
    void Hit() override;

    engine::Ref<FlyToTargetComponent> movableComponent;
    bool _isTriggered = false;

    ENGINE_FIELDS(FlyToTargetBehaviour, movableComponent)
};

}  // namespace casting
