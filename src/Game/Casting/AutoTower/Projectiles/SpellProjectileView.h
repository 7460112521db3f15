#pragma once

#include <memory>

#include "Game/Casting/AutoTower/Views/SpellView.h"

namespace battlefield {
class IDamageProvider;
}

namespace casting {

class ITarget;

/// What a spell or a module needs of a projectile: set it up, then fly it once. It goes home by itself.
class SpellProjectileView : public SpellView {
public:
    virtual void Setup(std::shared_ptr<battlefield::IDamageProvider> damageProvider, float damage,
                       float damageRadius, float flySpeed, int penetrations) = 0;

    /// One that misses or may penetrate flies on, away from `launchedFrom`.
    virtual engine::Routine FlyToTarget(engine::Ref<ITarget> target, engine::Vec3 launchedFrom) = 0;
    virtual engine::Routine FlyToDirection(engine::Vec3 direction, int penetrations,
                                           bool triggerStartEvent) = 0;
};

}  // namespace casting
