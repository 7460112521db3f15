#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Game/Battlefield/Effects/VfxEffectVariant.h"

namespace battlefield {
class Effect;
class EffectProvider;
class EffectsContainer;
}  // namespace battlefield

namespace casting {

struct IceBlockParams;

/// The cold of an ice block on one unit: a slowness, and periodic damage that runs no modules.
class IceBlockEffects final : public engine::Object {
public:
    static constexpr auto VFXVariant = battlefield::VfxEffectVariant::Freeze;

    IceBlockEffects(engine::Ref<battlefield::EffectProvider> effectProvider, float damage)
        : _effectProvider(effectProvider), _damage(damage) {}

    /// Starts whichever of the two is not running.
    void RecreateAndApplyAllIfNeed(const IceBlockParams& params, battlefield::EffectsContainer& container);
    void Clear();

private:
    using EffectPtr = std::shared_ptr<battlefield::Effect>;

    EffectPtr Slow(const IceBlockParams& params, battlefield::EffectsContainer& container);
    EffectPtr Hurt(const IceBlockParams& params, battlefield::EffectsContainer& container) const;

    EffectPtr _slownessEffect;
    EffectPtr _periodDamageEffect;
    engine::Ref<battlefield::EffectProvider> _effectProvider;
    float _damage;
};

}  // namespace casting
