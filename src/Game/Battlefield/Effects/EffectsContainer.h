#pragma once

#include <list>
#include <memory>

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Effects/Effect.h"

namespace battlefield {

class EffectsViewContainer;
class EffectVFXViewInstance;
class Enemy;
class FloatParameterController;
class Health;

/// Runs the status effects of one unit. Any number may run at once, also of one kind.
class EffectsContainer : public engine::Component {
public:
    /// Sets the effect up and begins it. False when the unit refuses it or, logged, when that fails.
    bool TryApplyEffect(std::shared_ptr<Effect> effect);
    /// The same, showing the view, if there is one. The view of a refused effect goes back to its pool.
    bool TryApplyEffect(std::shared_ptr<Effect> effect, engine::Ref<EffectVFXViewInstance> view);

    /// Ends every effect at once, without `effectSelfEnded`.
    void Clear();

    virtual bool CanApplyNewEffect() const = 0;

    /// In the order in which they began.
    const std::list<std::shared_ptr<Effect>>& Effects() const { return _effects; }
    engine::Ref<battlefield::EffectsViewContainer> EffectsViewContainer() const {
        return effectsViewContainer;
    }

    engine::Event<engine::Ref<EffectsContainer>> cleared;
    engine::Event<engine::Ref<EffectsContainer>, engine::Ref<Effect>> effectSelfEnded;

private:
    friend class Effect;

    /// Walks the list only when that could change something: while an effect acts every frame, or when one
    /// has ended since the last walk. Either way the walk is the same. In between, the update rests.
    void Update() override;
    void OnEffectEnded() {
        _hasEndedEffect = true;
        WakeUpdate();
    }
    void BeginEffect(const std::shared_ptr<Effect>& effect);
    void EndEffect(Effect& effect, bool wasCleared);
    void EndAsCleared(Effect& effect);

    engine::Ref<battlefield::EffectsViewContainer> effectsViewContainer;
    std::list<std::shared_ptr<Effect>> _effects;
    // The two that every update reads, side by side so that they share a cache line.
    int _everyFrameCount = 0;  // of the listed effects that act every frame
    // Set by any effect bound here as it ends, listed or not yet: a spare walk costs little, a missed one
    // would keep an ended effect.
    bool _hasEndedEffect = false;
    int _clearCount = 0;  // a hit may kill the unit, and so clear the list under its caller

    ENGINE_FIELDS(EffectsContainer, effectsViewContainer)
};

// What a container offers decides which effects it takes.

class IHealthEffectContainer {
public:
    virtual ~IHealthEffectContainer() = default;
    virtual engine::Ref<Health> GetHealth() const = 0;
};

class IMovableEffectContainer {
public:
    virtual ~IMovableEffectContainer() = default;
    virtual engine::Ref<FloatParameterController> GetMovableSpeedController() const = 0;
};

class IEnemyEffectContainer {
public:
    virtual ~IEnemyEffectContainer() = default;
    virtual engine::Ref<Enemy> GetEnemy() const = 0;
};

}  // namespace battlefield
