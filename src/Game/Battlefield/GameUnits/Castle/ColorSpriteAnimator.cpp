/*
 * Moves the colour of each renderer one flash step per call, starting from the colour that it
 * shows now. The colours to return to are read at the first update.
 */
#include "Game/Battlefield/GameUnits/Castle/ColorSpriteAnimator.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Renderer.h"
#include "Game/Battlefield/GameUnits/HealthViews/AccumulatingChangesAnimation.h"

namespace battlefield {

ENGINE_REGISTER(ColorSpriteAnimator)

void ColorSpriteAnimator::UpdateView(float animationProgress01) {
    // Counts the stored colours, not the renderers, so a call before the first update changes
    // nothing.
    for (size_t i = 0; i < _initialColor.size(); ++i) {
        renderers[i]->SetColor(
            FlashStep(renderers[i]->GetColor(), colorTo, _initialColor[i], animationProgress01));
    }
}

void ColorSpriteAnimator::FirstUpdate() {
    for (const engine::Ref<engine::Renderer>& renderer : renderers) {
        _initialColor.push_back(renderer->GetColor());
    }
}

}  // namespace battlefield
