/*
 * Gives a spawning unit a timed change of speed together with its visual effect. The view is made
 * first, then the speed effect, and both are offered to the unit's effects container.
 */
#include "Game/Battlefield/GameUnits/Components/SpawnEffectComponent.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/Effects/SlownessEffect.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace battlefield {

ENGINE_REGISTER(SpawnEffectComponent)

void SpawnEffectComponent::LaunchEffect(EffectsContainer& container) {
    const auto view =
        boot::CoreGameContext::Instance()->EffectProvider()->CreateOrReport<EffectVFXViewInstance>(vfxVariant,
                                                                                                   this);
    // Without a view the unit gets no speed change either.
    if (!view) {
        return;
    }
    // The slowness effect serves as a speed-up here, through its modifier: 2 for 3 seconds unless
    // the fields are set otherwise.
    const auto speedUp =
        std::make_shared<SlownessEffect>(speedModifier, speedDuration, ModificatorType::AffectAnimationSpeed);
    container.TryApplyEffect(speedUp, view);
}

}  // namespace battlefield
