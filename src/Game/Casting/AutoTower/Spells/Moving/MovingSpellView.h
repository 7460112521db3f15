#pragma once

#include "Game/Casting/AutoTower/Views/SpellView.h"

namespace casting {

class ITarget;

/// The view of a moving spell. A move ends on arrival, or once it has taken `lifeTimeLeft` seconds.
class MovingSpellView : public SpellView {
public:
    virtual engine::Routine Show() = 0;
    virtual engine::Routine Hide() = 0;
    virtual engine::Routine MoveToTarget(engine::Ref<ITarget> target, float lifeTimeLeft) = 0;
    virtual engine::Routine MoveToPosition(engine::Vec3 position, float lifeTimeLeft) = 0;
};

}  // namespace casting
