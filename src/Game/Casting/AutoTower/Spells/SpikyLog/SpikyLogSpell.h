#pragma once

#include <memory>

#include "Engine/Core/Random.h"
#include "Game/Casting/AutoTower/Spells/SpellBase.h"

namespace casting {

class SpellViewProvider;

/// Drops a spiked log at a random point of a line before the castle, and rolls it straight up the field.
class SpikyLogSpell final : public DirectionSpell {
public:
    SpikyLogSpell(engine::Ref<TowerView> towerView, engine::Ref<SpellViewProvider> spellViewProvider,
                  engine::Ref<SpellConfig> spellConfig,
                  engine::Ref<battlefield::DistanceDamageConfig> damageConfig, SpikyLogParams spellParams,
                  engine::Vec3 leftPosition, engine::Vec3 rightPosition);

    SpikyLogParams& GetParams() override { return _spellParams; }
    /// Where the last log fell.
    engine::Vec3 GetStartPosition() override { return _spawnPosition; }

    /// The direction plays no part. Ends when the view is back in its pool.
    engine::Routine Cast(engine::Vec3 direction) override;

private:
    engine::Vec3 DrawSpawnPosition();

    engine::Ref<SpellViewProvider> _spellViewProvider;
    SpikyLogParams _spellParams;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;
    engine::Vec3 _leftPosition;
    engine::Vec3 _rightPosition;
    engine::Random _random{engine::GameRandom().NextBits()};
    engine::Vec3 _spawnPosition;
};

}  // namespace casting
