/*
 * Steps the shield's flash from the colour showing now, using the derived class's flash colour and
 * the initial one, and writes the result to both colour properties.
 */
#include "Game/Battlefield/GameUnits/Castle/ShieldAnimator.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Renderer.h"
#include "Game/Battlefield/GameUnits/HealthViews/AccumulatingChangesAnimation.h"

namespace battlefield {

ENGINE_REGISTER(ShieldAlphaAnimator)
ENGINE_REGISTER(ShieldColorAnimator)

void ShieldAnimator::UpdateView(float animationProgress01) {
    // Until the first update there is no colour to return to.
    if (!_shieldInitialColor) {
        return;
    }
    const engine::Color color =
        FlashStep(targetRenderer->GetColor(ShieldColorPropertyName), FlashColor(*_shieldInitialColor),
                  *_shieldInitialColor, animationProgress01);
    targetRenderer->SetColor(ShieldColorPropertyName, color);
    // The line takes the shield's colour, not one worked out from its own.
    targetRenderer->SetColor(LineColorPropertyName, color);
}

void ShieldAnimator::FirstUpdate() {
    _shieldInitialColor = targetRenderer->GetColor(ShieldColorPropertyName);
}

}  // namespace battlefield
