/*
 * Relays the begin and end of an effect to each of its views, handing them this container as the
 * place to show themselves. It keeps no record of running effects; the views come from the effect
 * both times.
 */
#include "Game/Battlefield/Effects/EffectsViewContainer.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/Register.h"
#include "Engine/Render/Renderer.h"
#include "Game/Battlefield/Effects/Effect.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"

namespace battlefield {

ENGINE_REGISTER(EffectsViewContainer)

void EffectsViewContainer::OnEffectBegin(const Effect& effect) {
    for (const engine::Ref<EffectVFXViewInstance>& view : effect.EffectVFXViews()) {
        view->StartView(this);
    }
}

void EffectsViewContainer::OnEffectEnd(const Effect& effect, bool wasCleared) {
    for (const engine::Ref<EffectVFXViewInstance>& view : effect.EffectVFXViews()) {
        // An empty link is skipped, so the remaining views are still stopped.
        if (view) {
            view->StopView(wasCleared);
        }
    }
}

}  // namespace battlefield
