#pragma once

#include <memory>

#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Battlefield/GameUnits/Modifiers/Modificator.h"

namespace battlefield {
class Effect;
class EffectsContainer;
}  // namespace battlefield

namespace legacy {

/// Puts the effect on a unit together with one of the match's visuals.
void ApplyWithVisual(battlefield::EffectsContainer& container,
                     const std::shared_ptr<battlefield::Effect>& effect,
                     battlefield::VfxEffectVariant visual);

void Stun(battlefield::EffectsContainer& container, float duration,
          battlefield::ModificatorType modificatorType, battlefield::VfxEffectVariant visual);

}  // namespace legacy
