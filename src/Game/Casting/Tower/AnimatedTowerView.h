#pragma once

#include <vector>

#include "Game/Casting/Tower/TowerView.h"

namespace engine {
class Animator;
}

namespace casting {

/// A mage who plays one of his attack animations at random. Without an animator he shoots at once.
class AnimatedTowerView final : public TowerView {
public:
    engine::Routine Attack() override;
    engine::Ref<engine::Transform> GetProjectileSpawnPoint() const override { return spawnProjectilePoint; }

private:
    engine::OptionalRef<engine::Animator> animator;
    engine::Ref<engine::Transform> spawnProjectilePoint;
    std::vector<float> attackIndexDelay;  // for each animation, the seconds until it lets go of the spell
    int _attackIndex = 0;                 // of the animation played last

    ENGINE_FIELDS(AnimatedTowerView, animator, spawnProjectilePoint, attackIndexDelay)
};

}  // namespace casting
