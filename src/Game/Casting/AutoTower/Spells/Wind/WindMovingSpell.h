#pragma once

#include "Game/Casting/AutoTower/Spells/Moving/MovingSpell.h"

namespace casting {

/// A gust that sweeps from side to side before the castle. The sides alternate across all its casts.
class WindMovingSpell final : public MovingSpell {
public:
    WindMovingSpell(engine::Ref<SpellViewProvider> spellViewProvider, engine::Ref<SpellConfig> spellConfig,
                    WindSpellParams spellParams, engine::Ref<engine::Transform> spawnPosition,
                    engine::Vec3 leftPosition, engine::Vec3 rightPosition);

    WindSpellParams& GetParams() override { return _spellParams; }

private:
    engine::Routine StartMove(engine::Ref<MovingSpellView> view, float range, float lifeTimeLeft) override;
    void Clear() override {}
    void SetupView(engine::Ref<MovingSpellView> view) override;
    engine::Transform& GetSpawnTransform() const override { return *_spawnPosition; }

    WindSpellParams _spellParams;
    engine::Ref<engine::Transform> _spawnPosition;
    engine::Vec3 _leftPosition;
    engine::Vec3 _rightPosition;
    bool _moveToLeft = false;  // where the latest sweep went
};

}  // namespace casting
