#pragma once

#include "Game/Casting/AutoTower/Spells/Moving/SpellMovableComponent.h"

namespace casting {

/// Sweeps the gust to one side, slowing as it gets there.
class WindMovableComponent final : public SpellMovableComponent {
public:
    /// Ends when x alone has arrived, or the time is up.
    engine::Routine MoveToPosition(engine::Vec3 position, float speed, float maxMoveSpeed,
                                   float maxMoveSpeedDistance, float lifeTimeLeft);

private:
    float destinationThreshold = 0.1f;

    ENGINE_FIELDS(WindMovableComponent, destinationThreshold)
};

}  // namespace casting
