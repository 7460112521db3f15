#pragma once

#include "Game/Battlefield/Effects/EffectsContainer.h"

namespace battlefield {

/// The effects of an enemy, which takes every kind for as long as it is alive.
class EnemyEffectsContainer final : public EffectsContainer,
                                    public IHealthEffectContainer,
                                    public IMovableEffectContainer,
                                    public IEnemyEffectContainer {
public:
    bool CanApplyNewEffect() const override;
    engine::Ref<FloatParameterController> GetMovableSpeedController() const override;
    engine::Ref<Health> GetHealth() const override;
    engine::Ref<Enemy> GetEnemy() const override { return enemy; }

private:
    engine::Ref<Enemy> enemy;

    ENGINE_FIELDS(EnemyEffectsContainer, enemy)
};

}  // namespace battlefield
