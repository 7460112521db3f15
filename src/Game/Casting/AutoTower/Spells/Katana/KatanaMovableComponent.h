#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Casting/AutoTower/Spells/Moving/SpellMovableComponent.h"

namespace casting {

class ITarget;

/// How the blade steers.
class KatanaViewConfig final : public engine::Asset {
public:
    float maxMoveSpeedDistance = 20;
    float rotationSpeed = 15;         // radians a second
    float rotationThreshold = 0.05f;  // a shorter step does not turn it
    bool blockXRotation = false;

    ENGINE_FIELDS(KatanaViewConfig, maxMoveSpeedDistance, rotationSpeed, rotationThreshold, blockXRotation)
};

/// Flies the blade point first, until it arrives or its time is up.
class KatanaMovableComponent final : public SpellMovableComponent {
public:
    /// Follows the target as it moves.
    engine::Routine MoveToTarget(engine::Ref<ITarget> target, float speed, float lifeTimeLeft);
    engine::Routine MoveToPosition(engine::Vec3 position, float speed, float lifeTimeLeft);

private:
    /// The goal keeps up with the target for as long as there is one.
    engine::Routine Fly(engine::Vec3 goal, engine::Ref<ITarget> target, float speed, float lifeTimeLeft);

    engine::Ref<KatanaViewConfig> katanaViewConfig;
    engine::Ref<engine::Transform> contentParent;
    float destinationThreshold = 0;

    ENGINE_FIELDS(KatanaMovableComponent, katanaViewConfig, contentParent, destinationThreshold)
};

}  // namespace casting
