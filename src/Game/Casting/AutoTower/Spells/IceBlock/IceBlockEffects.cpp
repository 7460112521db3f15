/*
 * Puts slowness and ice damage on one unit and remembers both effects, so that a repeated call
 * restarts only what has ended. Each effect is created to last for lifeDuration; Clear ends them
 * early, and a later call can start them anew.
 */
#include "Game/Casting/AutoTower/Spells/IceBlock/IceBlockEffects.h"

#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/Effects/PeriodDamageEffect.h"
#include "Game/Battlefield/Effects/SlownessEffect.h"
#include "Game/Casting/AutoTower/Spells/SpellParams.h"

namespace casting {

void IceBlockEffects::RecreateAndApplyAllIfNeed(const IceBlockParams& params,
                                                battlefield::EffectsContainer& container) {
    // The two are checked apart: if the slowness still runs but the damage has ended, only the
    // damage starts again.
    if (!_slownessEffect || _slownessEffect->IsEnded()) {
        _slownessEffect = Slow(params, container);
    }
    if (!_periodDamageEffect || _periodDamageEffect->IsEnded()) {
        _periodDamageEffect = Hurt(params, container);
    }
}

void IceBlockEffects::Clear() {
    // Moving the pointers out empties both fields before ForceEnd runs, so anything that the
    // ending sets off finds no effect here.
    for (const EffectPtr& effect : {std::move(_slownessEffect), std::move(_periodDamageEffect)}) {
        if (effect) {
            effect->ForceEnd();
        }
    }
}

IceBlockEffects::EffectPtr IceBlockEffects::Slow(const IceBlockParams& params,
                                                 battlefield::EffectsContainer& container) {
    const auto effect = std::make_shared<battlefield::SlownessEffect>(
        params.slowPercent01, params.lifeDuration, battlefield::ModificatorType::AffectAnimationSpeed);
    const auto view = _effectProvider->CreateOrReport<battlefield::EffectVFXViewInstance>(VFXVariant, this);
    // A refused effect comes back as null, so the next call tries again.
    return container.TryApplyEffect(effect, view) ? effect : nullptr;
}

IceBlockEffects::EffectPtr IceBlockEffects::Hurt(const IceBlockParams& params,
                                                 battlefield::EffectsContainer& container) const {
    const auto effect = std::make_shared<battlefield::PeriodDamageEffect>(
        params.lifeDuration, _damage, params.damageCooldown, battlefield::DamageType::Ice);
    return container.TryApplyEffect(effect) ? effect : nullptr;
}

}  // namespace casting
