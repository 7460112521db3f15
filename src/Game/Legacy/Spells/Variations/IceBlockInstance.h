#pragma once

#include <memory>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Routines/Routine.h"

namespace battlefield {
class Effect;
class EffectsContainer;
class IDamageProvider;
}  // namespace battlefield

namespace casting {
class IceBlockProgression;
}

namespace legacy {

class IceBlockView;

/// The cold of one ice block on one unit: a slowness and periodic damage.
class IceBlockEffects {
public:
    IceBlockEffects(engine::Ref<IceBlockView> view, float damage) : _iceBlockView(view), _damage(damage) {}

    /// Starts whichever of the two is not running.
    void RecreateAndApplyAllIfNeed(const casting::IceBlockProgression& row,
                                   battlefield::EffectsContainer& container);

private:
    std::shared_ptr<battlefield::Effect> _slownessEffect;
    std::shared_ptr<battlefield::Effect> _periodDamageEffect;
    engine::Ref<IceBlockView> _iceBlockView;
    float _damage;
};

/// One cast of the ice block. Its impact hurts and stuns, and its zone renews the cold on all who stay
/// inside. Those who leave keep theirs until it runs out.
class IceBlockInstance final : public engine::Object {
public:
    IceBlockInstance(engine::Ref<IceBlockView> view, engine::Ref<casting::IceBlockProgression> progression,
                     std::shared_ptr<battlefield::IDamageProvider> damageProvider)
        : _view(view), _iceBlockProgression(progression), _damageProvider(std::move(damageProvider)) {}

    engine::Routine Cast(engine::Vec3 position, int fallDamage, float effectDamage);

    engine::Event<IceBlockInstance&> CastCompleted;

private:
    using Container = engine::Ref<battlefield::EffectsContainer>;

    void HitAndStun(int fallDamage);
    void OnEffectsContainerEnter(Container container);
    void OnEffectEnded(Container container, engine::Ref<battlefield::Effect>) { Renew(container); }
    void Renew(Container container);
    void Untrack(Container container);

    engine::Ref<IceBlockView> _view;
    engine::Ref<casting::IceBlockProgression> _iceBlockProgression;
    std::shared_ptr<battlefield::IDamageProvider> _damageProvider;
    engine::OrderedMap<Container, std::shared_ptr<IceBlockEffects>> _effects;
    float _effectDamage = 0;
};

}  // namespace legacy
