#pragma once

#include "Game/Battlefield/Effects/Effect.h"

namespace battlefield {

class Enemy;

/// The base of the effects that only an enemy can suffer.
class EnemyEffect : public Effect {
public:
    engine::Ref<battlefield::Enemy> Enemy() const { return _enemy; }

protected:
    using Effect::Effect;

    bool ActionTrySetUp(EffectsContainer& container) override;

private:
    engine::Ref<battlefield::Enemy> _enemy;
};

}  // namespace battlefield
