#pragma once

#include <memory>

#include "Engine/Core/Random.h"
#include "Game/Casting/AutoTower/Spells/SpellBase.h"

namespace casting {

class BeamSpellView;
class SpellViewProvider;

/// A ray that charges, then burns everything in its line. It fires from the left and the right by turns.
class BeamSpell final : public DirectionSpell {
public:
    BeamSpell(engine::Ref<TowerView> towerView, engine::Ref<SpellViewProvider> spellViewProvider,
              engine::Ref<SpellConfig> spellConfig,
              engine::Ref<battlefield::DistanceDamageConfig> damageConfig, BeamParams spellParams,
              engine::Vec3 leftSpawn, engine::Vec3 rightSpawn);

    BeamParams& GetParams() override { return _spellParams; }
    engine::Vec3 GetStartPosition() override { return _leastPosition; }

    /// Ends when the view is back in its pool.
    engine::Routine Cast(engine::Vec3 direction) override;

private:
    engine::Routine Fire(engine::Ref<BeamSpellView> view);

    engine::Ref<SpellViewProvider> _spellViewProvider;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;
    BeamParams _spellParams;
    engine::Vec3 _leftSpawn;
    engine::Vec3 _rightSpawn;
    engine::Random _random{engine::GameRandom().NextBits()};
    engine::Vec3 _leastPosition;  // of the next cast
};

}  // namespace casting
