/*
 * Gives an effect its visual and puts both on a unit; Stun builds a stun effect and goes the same
 * way.
 */
#include "Game/Legacy/Spells/Variations/SpellEffects.h"

#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/Effects/StunEnemyEffect.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace legacy {

void ApplyWithVisual(battlefield::EffectsContainer& container,
                     const std::shared_ptr<battlefield::Effect>& effect,
                     battlefield::VfxEffectVariant visual) {
    // The view comes from the current CoreGameContext, so the call needs one to exist. It is
    // fetched before the container decides whether to take the effect.
    const auto view =
        boot::CoreGameContext::Instance()->EffectProvider()->CreateOrGet<battlefield::EffectVFXViewInstance>(
            visual);
    container.TryApplyEffect(effect, view);
}

void Stun(battlefield::EffectsContainer& container, float duration,
          battlefield::ModificatorType modificatorType, battlefield::VfxEffectVariant visual) {
    ApplyWithVisual(container, std::make_shared<battlefield::StunEnemyEffect>(duration, modificatorType),
                    visual);
}

}  // namespace legacy
