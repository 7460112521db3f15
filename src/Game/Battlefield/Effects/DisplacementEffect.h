#pragma once

#include "Engine/Core/Math.h"
#include "Game/Battlefield/Effects/EnemyEffect.h"

namespace battlefield {

class AbstractPushingObject;

/// Shoves an enemy along the ground, ever slower as it nears the end of the planned distance.
class DisplacementEffect final : public EnemyEffect {
public:
    DisplacementEffect(engine::Ref<AbstractPushingObject> pushingObject, engine::Vec3 pushDirection,
                       engine::Vec3 startPosition, float distancePerSecond, float pushSeconds);

    void Process() override;
    void ForceEnd() override;

private:
    void ActionBegin() override;
    void Push();

    engine::Ref<AbstractPushingObject> _pushingObject;
    engine::Vec3 _pushDirection;
    engine::Vec3 _startPosition;
    float _distancePerSecond;
    float _pushSeconds;
    float _timeElapsed = 0;
};

}  // namespace battlefield
