#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"

namespace engine {
class ParticleEmitter;
}

namespace battlefield {

class Enemy;

/// A place beside a unit where the enemies that it brings forth appear.
class SpawnPont final : public engine::Component {
public:
    engine::Vec3 GetPosition() const { return spawnTransform->Position(); }
    void PlaySpawnAnimation();

    /// Plays the animation and spawns an enemy here, which has yet to be sent to fight.
    engine::Ref<Enemy> Spawn(EnemyVariant variant);

private:
    engine::OptionalRef<engine::ParticleEmitter> particle;
    engine::Ref<engine::Transform> spawnTransform;

    ENGINE_FIELDS(SpawnPont, particle, spawnTransform)
};

}  // namespace battlefield
